#pragma once

#include <string>
#include <vector>

#include "characters/HitBullet.h"
#include "characters/ICartridgeWeapon.h"
#include "characters/IWeaponEffectsHits.h"
#include "characters/ShotBullet.h"
#include "characters/SoundHitBullet.h"
#include "characters/WeaponSourceBullets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/RaycastHit2D.h"

namespace dh {

class IWeaponCartridgeEntity;

// What a weapon fires; a shared data asset whose per-shot fields are scratch valid only
// during one call. A shot switches on the triggers of the bodies it may meet (the
// ShotTargetRegistry), casts its pellets and delivers their hits.
class WeaponCartridge : public DataAsset {
public:
    static void Reflect(TypeBuilder<WeaponCartridge>& t);

    // The "effectsHitBullet" option, on in a new world.
    static bool effectsHitIsEnabled();
    static void SetEffectsHitIsEnabled(bool value);

    WeaponSourceBullets sourceBullets{1, 2.0f, 120.0f};
    std::vector<SoundHitBullet> soundsHit;
    Ref<IWeaponEffectsHits> effectsHits;
    float distLastAim = 0.0f;
    dh::ShotBullet pelletRay;  // the pellet being resolved
    HitBullet hitBullet;
    std::vector<RaycastHit2D> rayHits;
    std::vector<Collider2D*> collidersOverlap;
    IWeaponCartridgeEntity* entity = nullptr;
    // Below any game time, so a hit at time 0 still sounds.
    float timePlaySound = -1.0f;

    virtual void AwakeWeapon(ICartridgeWeapon& weapon);
    virtual void StartWeapon(ICartridgeWeapon& weapon);
    virtual void Shot(ICartridgeWeapon& weapon, float distToAim);
    virtual void OnHitBullet(const HitBullet& hit);
    virtual float GetScaleScoresBullet() const;

    // Pellet direction in radians: between a random angle and the centre of the pellet's
    // slice of the fan, by `evenlySpread`.
    static float GetAngle(float globalAngleWeapon, float angleScatter, float evenlySpread, int currentArrow,
                          int totalArrows);

    // A shot from the weapon's muzzle along its bolt angle.
    void ShotBullet(WeaponSourceBullets bullet, ICartridgeWeapon& weapon, float distToAim);
    // Resolves every pellet of `bullet` (a private copy) and delivers its hits.
    void ShotBullet(WeaponSourceBullets bullet, ICartridgeWeapon& weapon, Vector2 rayPosition, float globalAngle,
                    float distToAim);
    // At most one hit sound per millisecond of game time, from the first hit in it.
    void PlaySoundHit(const ICartridgeWeapon& weapon, const std::string& sharedMaterialName);

private:
    // The hit-effect table while the hit-effects option is on.
    IWeaponEffectsHits* EnabledEffectsHits() const;
    void OrderContacts(float distToAim);
    void FilterContacts(const HitsBullet& hits);
    int StartIndex(HitsBullet::ModeHit mode) const;

    // Scratch of OrderContacts, kept so that ordering allocates only for longer rays: the
    // owner of each contact, looked up once, and the scenery contacts set aside.
    std::vector<IWeaponCartridgeEntity*> contactOwners;
    std::vector<RaycastHit2D> sceneryContacts;
};

}  // namespace dh
