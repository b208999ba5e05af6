/*
 * Awake blanks the sprite and records the rest position. OnShot then walks the chain and restarts
 * each link from that position with a new random velocity and animation, and Update moves the
 * object in local space until its animator stops, then deactivates it. Fire reads startPosition,
 * so Awake has to run before the first shot.
 */
#include "weapons/WeaponShotEffect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace dh {

namespace {
// A chain longer than this is a loop in the data.
constexpr int maxChain = 16;
}  // namespace

void WeaponShotEffect::Reflect(TypeBuilder<WeaponShotEffect>& t) {
    t.Field("randomRotate", &WeaponShotEffect::randomRotate)
        .Field("flipX", &WeaponShotEffect::flipX)
        .Field("flipY", &WeaponShotEffect::flipY)
        .Field("direction", &WeaponShotEffect::direction)
        .Field("directionRange", &WeaponShotEffect::directionRange)
        .Field("speedMin", &WeaponShotEffect::speedMin)
        .Field("speedMax", &WeaponShotEffect::speedMax)
        .Field("nextEffectShot", &WeaponShotEffect::nextEffectShot)
        .Method("OnShot", &WeaponShotEffect::OnShot);
}

void WeaponShotEffect::Awake() {
    animator = GetComponent<AnimatorSprite>();
    if (animator) {
        animator->Stop();
        if (SpriteRenderer* r = animator->Render()) r->SetSprite(nullptr);
    }
    startPosition = GetTransform().LocalPosition();
}

void WeaponShotEffect::OnShot() {
    // Counting links ends a cyclic chain: an effect linked to itself fires 16 times, then the loop
    // stops.
    int chained = 0;
    for (WeaponShotEffect* e = this; e && chained < maxChain; e = e->nextEffectShot.Get(), ++chained) e->Fire();
}

void WeaponShotEffect::Fire() {
    Transform& t = GetTransform();
    t.SetLocalPosition(startPosition);
    GetGameObject().SetActive(true);
    SetEnabled(true);
    // speedMax is a span added to speedMin, not a ceiling: 2 and 3 give speeds from 2 to 5.
    const float s = speedMin + Random::Value() * speedMax;
    const float angle = direction + Random::Range(-directionRange, directionRange);
    currentSpeed = {std::cos(angle * Mathf::Deg2Rad) * s, std::sin(angle * Mathf::Deg2Rad) * s};
    // At zero speed there is no heading to follow, so the current rotation stays.
    if (s != 0.0f) {
        randomAngle = randomRotate ? static_cast<float>(Random::Range(0, 360)) : angle;
        t.SetLocalRotation(randomAngle);
    }
    if (!animator) return;
    // A shot that lands while the last animation still plays moves on to the next one and enters
    // it at a random early frame, so rapid fire looks varied: a roll of 0.5 gives CeilToInt(1.5) =
    // 2.
    if (animator->IsPlaying()) {
        animator->SwitchNextAnimation();
        animator->GotoAndPlay(Mathf::CeilToInt(Random::Value() * 3.0f));
    } else {
        animator->SwitchRandomAnimation();
        animator->GotoAndPlay(1);
    }
    if (SpriteRenderer* r = animator->Render()) {
        if (flipX) r->flipX = Random::Value() < 0.5f;
        if (flipY) r->flipY = Random::Value() < 0.5f;
    }
}

void WeaponShotEffect::Update() {
    // A still effect keeps running only to hide itself when its flip-book ends.
    if (currentSpeed.x != 0.0f || currentSpeed.y != 0.0f) {
        Transform& t = GetTransform();
        Vector3 p = t.LocalPosition();
        p.x += currentSpeed.x * Time::deltaTime;
        p.y += currentSpeed.y * Time::deltaTime;
        t.SetLocalPosition(p);
    }
    // Without an animator the effect is hidden on its first update.
    if (!animator || !animator->IsPlaying()) GetGameObject().SetActive(false);
}

}  // namespace dh
