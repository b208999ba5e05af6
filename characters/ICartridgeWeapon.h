#pragma once

#include "characters/IWeaponHands.h"
#include "platform/core/Vector.h"

namespace dh {

class AudioSource;
class Collider2D;

// The firing weapon as its cartridge sees it: where the muzzle is and where it points,
// how wide it scatters, where it plays hit sounds, and where its laser stops. Implemented
// by the weapon component.
class ICartridgeWeapon : public IWeaponHands {
public:
    virtual Vector2 GetPositionBolt() const = 0;
    virtual float GetAngleBolt() const = 0;  // degrees, world
    virtual float ScaleAngleScatter() const = 0;
    virtual AudioSource* WeaponAudioSource() const = 0;
    virtual void SetBulletHitCollider(Collider2D* collider) = 0;
};

}  // namespace dh
