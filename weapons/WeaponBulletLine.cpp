/*
 * Resolves a shot at once through ShotBullet, with a reach that StartWeapon can take from the
 * camera.
 */
#include "weapons/WeaponBulletLine.h"

#include <cmath>

#include "platform/core/TypeBuilder.h"
#include "platform/render/Camera.h"

namespace dh {

void WeaponBulletLine::Reflect(TypeBuilder<WeaponBulletLine>& t) {
    t.Field("distCamera", &WeaponBulletLine::distCamera);
}

void WeaponBulletLine::StartWeapon(ICartridgeWeapon&) {
    if (!distCamera) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // The orthographic size is half the view's height, so this is its full width cut to two
    // decimals: size 5.123 at aspect 1.5 gives 15.36.
    sourceBullets.distance = std::floor(camera->Aspect() * camera->orthographicSize * 2.0f * 100.0f) / 100.0f;
}

void WeaponBulletLine::Shot(ICartridgeWeapon& weapon, float distToAim) { ShotBullet(sourceBullets, weapon, distToAim); }

}  // namespace dh
