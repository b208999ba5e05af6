/*
 * Switches off the laser and then the component of each weapon found under the rack at start;
 * weapons added later are not touched here.
 */
#include "weapons/WeaponRack.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "weapons/WeaponHands.h"

namespace dh {

void WeaponRack::Reflect(TypeBuilder<WeaponRack>& /*t*/) {}

void WeaponRack::Start() {
    for (WeaponHands* weapon : GetGameObject().GetComponentsInChildren<WeaponHands>(true)) {
        weapon->SetActiveLaser(false);
        weapon->SetEnabled(false);
    }
}

}  // namespace dh
