#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Button;
class Text;

// One mine kind in the minefield's store window: its buy button, the count owned and the price.
struct MineOfStore {
    std::string id;
    Ref<Button> buttonBuy;
    Ref<Text> textAmount;
    int numAmount = 0;
    int cost = 0;

    static void Reflect(RecordFields<MineOfStore>& r);
};

}  // namespace dh
