#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Button;
class Text;

// One mine kind in the minefield's row: the button that chooses it and the count owned.
struct MineOnScreen {
    std::string id;
    Ref<Button> buttonSelect;
    Ref<Text> textAmount;
    int numAmount = 0;

    static void Reflect(RecordFields<MineOnScreen>& r);
};

}  // namespace dh
