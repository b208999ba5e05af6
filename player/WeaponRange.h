#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

class Text;

// The shooting range: the number keys 1 to 9 take the player's weapons in turn, each as the
// only weapon in hand, and `legend` lists which key holds which.
class WeaponRange final : public Behaviour {
public:
    Ref<Text> legend;

    static void Reflect(TypeBuilder<WeaponRange>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace dh
