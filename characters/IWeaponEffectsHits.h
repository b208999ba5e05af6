#pragma once

namespace dh {

struct HitBullet;

// A cartridge's table of hit effects per physics material; a shared data asset.
class IWeaponEffectsHits {
public:
    virtual ~IWeaponEffectsHits() = default;
    virtual void AwakeWeapon() = 0;
    virtual void OnHitBullet(const HitBullet& hit) = 0;
};

}  // namespace dh
