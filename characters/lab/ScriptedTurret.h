#pragma once

#include <vector>

#include "characters/ICartridgeWeapon.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class AudioSource;
class WeaponCartridge;

// A gun on a stand that fires its cartridge every `period` seconds at the zombies within
// `range`, aiming in turn at the body parts listed by `aimParts` (indices into a zombie's
// ragdoll sprites), `shotsPerTarget` shots at each body in turn, so that a scene shows heads,
// limbs and torsos being hit.
class ScriptedTurret : public Behaviour, public ICartridgeWeapon {
public:
    static void Reflect(TypeBuilder<ScriptedTurret>& t);

    Ref<WeaponCartridge> cartridge;
    float period = 0.5f;
    float range = 9.0f;
    float firstShot = 1.0f;
    std::vector<int> aimParts;
    bool shootCorpses = true;
    // Shots in a row at the same body before the next one.
    int shotsPerTarget = 1;
    int shots = 0;

    int CurrentMagazine() const override { return 1; }
    Vector2 GetPositionBolt() const override;
    float GetAngleBolt() const override { return angle; }
    float ScaleAngleScatter() const override { return 1.0f; }
    AudioSource* WeaponAudioSource() const override;
    void SetBulletHitCollider(Collider2D*) override {}

protected:
    void Start() override;
    void Update() override;

private:
    bool Aim();

    float angle = 0.0f;
    float distance = 0.0f;
    float timer = 0.0f;
    std::size_t nextPart = 0;
    std::size_t nextZombie = 0;
};

}  // namespace dh
