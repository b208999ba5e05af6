#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// Weapons on display rather than in hand: every `WeaponHands` under the rack is kept out of
// play, so none fires or draws its laser sight across the room.
class WeaponRack final : public Behaviour {
public:
    static void Reflect(TypeBuilder<WeaponRack>& t);

protected:
    void Start() override;
};

}  // namespace dh
