#pragma once

#include <vector>

#include "characters/HitBullet.h"
#include "characters/WeaponCartridge.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/DataAsset.h"
#include "platform/core/GameObject.h"

namespace dh::test {

// A weapon as a cartridge sees it: the muzzle and its angle are set by the test.
class TestWeapon : public Behaviour, public ICartridgeWeapon {
public:
    Vector2 bolt{};
    float angleBolt = 0.0f;
    float scaleAngleScatter = 1.0f;
    int magazine = 0;
    Ref<Collider2D> bulletHitCollider;
    Ref<AudioSource> audioSource;

    int CurrentMagazine() const override { return magazine; }
    Vector2 GetPositionBolt() const override { return bolt; }
    float GetAngleBolt() const override { return angleBolt; }
    float ScaleAngleScatter() const override { return scaleAngleScatter; }
    AudioSource* WeaponAudioSource() const override { return audioSource.Get(); }
    void SetBulletHitCollider(Collider2D* collider) override { bulletHitCollider.Reset(collider); }
};

// A hit-effect table that only remembers what reached it.
class RecordingEffects : public DataAsset, public IWeaponEffectsHits {
public:
    int awakened = 0;
    std::vector<HitBullet> hits;

    void AwakeWeapon() override { ++awakened; }
    void OnHitBullet(const HitBullet& hit) override { hits.push_back(hit); }
};

}  // namespace dh::test
