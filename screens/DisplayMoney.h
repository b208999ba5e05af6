#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Text;

// Shows the saved balance of the store without a prefix ("money").
class DisplayMoney final : public Behaviour {
public:
    Ref<Text> uiText;
    int currentMoney = 0;

    static void Reflect(TypeBuilder<DisplayMoney>&) {}

protected:
    void Awake() override;
};

}  // namespace dh
