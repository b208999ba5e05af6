#pragma once

#include "platform/core/Vector.h"

namespace dh {

class AudioSource;
class Collider2D;

// The firing weapon as its cartridge and hit records see it: the rounds in its magazine,
// where the muzzle is and where it points, how wide it scatters, where it plays hit
// sounds, and where its laser stops. Implemented by the weapon component.
class ICartridgeWeapon {
public:
    virtual ~ICartridgeWeapon() = default;
    // Rounds now in the magazine.
    virtual int CurrentMagazine() const = 0;
    virtual Vector2 GetPositionBolt() const = 0;
    virtual float GetAngleBolt() const = 0;  // degrees, world
    virtual float ScaleAngleScatter() const = 0;
    virtual AudioSource* WeaponAudioSource() const = 0;
    virtual void SetBulletHitCollider(Collider2D* collider) = 0;
};

}  // namespace dh
