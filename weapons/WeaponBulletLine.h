#pragma once

#include "characters/WeaponCartridge.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// The instant bullet: every pellet is resolved along its ray in the frame of the shot.
class WeaponBulletLine : public WeaponCartridge {
public:
    static void Reflect(TypeBuilder<WeaponBulletLine>& t);

    // The rays reach across the screen.
    bool distCamera = false;

    void StartWeapon(ICartridgeWeapon& weapon) override;
    void Shot(ICartridgeWeapon& weapon, float distToAim) override;
};

}  // namespace dh
