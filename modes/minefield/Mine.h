#pragma once

#include "characters/ICartridgeWeapon.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"
#include "weapons/CameraShake.h"
#include "weapons/WeaponSound.h"

namespace dh {

class GameObject;
class SpriteRenderer;
class WeaponCartridge;

// A mine on the floor. Tossed from the player's hand, it lands, arms after `armDelay`
// seconds with its light blinking, then goes off once when a living zombie comes within
// `triggerRadius`: a bounding mine first jumps `jumpHeight` up in `jumpTime` seconds. The
// blast is its cartridge's fan of pellets from where it bursts, with the explosion's
// flip-book, sound and camera shake; the mine is gone when the shake is over.
class Mine final : public Behaviour, public ICartridgeWeapon {
public:
    enum class Phase { Flying, Arming, Armed, Jumping, Exploded };

    static void Reflect(TypeBuilder<Mine>& t);

    Ref<WeaponCartridge> cartridge;
    float armDelay = 1.5f;
    float triggerRadius = 1.0f;
    float jumpHeight = 0.0f;
    float jumpTime = 0.3f;
    // The centre of the pellets' fan, degrees: up for a mine that bursts on the floor.
    float angleBlast = 90.0f;
    float tossTime = 0.4f;
    float tossHeight = 0.8f;
    Ref<SpriteRenderer> body;
    Ref<SpriteRenderer> light;
    // The light blinks this often while arming, and once a second when armed.
    float blinkArming = 0.15f;
    WeaponSound soundArm;
    WeaponSound soundJump;
    WeaponSound soundExplode;
    Ref<GameObject> objectExplode;
    float scaleExplode = 1.0f;
    float distanceShake = 0.1f;
    float timeShake = 0.5f;
    float periodShake = 6.0f;

    // Flies from `from` to `to` (its resting place on the floor), then starts arming.
    void Toss(Vector2 from, Vector2 to);
    Phase CurrentPhase() const { return phase; }
    // Where it lies (or will land).
    Vector2 Rest() const { return rest; }

    // The blast as a weapon of its cartridge.
    int CurrentMagazine() const override { return 1; }
    Vector2 GetPositionBolt() const override;
    float GetAngleBolt() const override { return angleBlast; }
    float ScaleAngleScatter() const override { return 1.0f; }
    AudioSource* WeaponAudioSource() const override;
    void SetBulletHitCollider(Collider2D*) override {}

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    bool ZombieNear() const;
    void Blink(float period);
    void PlaySound(const WeaponSound& sound) const;
    void Explode();

    Phase phase = Phase::Arming;
    float timer = 0.0f;
    Vector2 tossFrom{};
    Vector2 rest{};
    CameraShake shake;
};

}  // namespace dh
