/*
 * Supplies the pooled particle kinds with their default hit behaviour and shared helpers for pool
 * sizing, velocity, stretch and animation. A derived kind normally activates itself through
 * OnGetDrops, then moves to the hit point, keeping its own depth.
 */
#include "gore/blood/BloodBase.h"

#include <cmath>

#include "animation/AnimatorSprite.h"
#include "characters/HitBullet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace dh {

void BloodBase::OnGetDrops() {
    GetGameObject().SetActive(true);
    SetEnabled(true);
}

void BloodBase::OnEffectHitBullet(const HitBullet& hitBullet) {
    const Vector3 at = GetTransform().Position();
    GetTransform().SetPosition({hitBullet.raycastHit.point.x, hitBullet.raycastHit.point.y, at.z});
}

void BloodBase::SetMove(float, float) {}

void BloodBase::SetFloor(float) {}

void BloodBase::AddSpeedBody(Vector2) {}

BloodBase::Pool& BloodBase::GetListObjects() {
    noPool.clear();
    return noPool;
}

void BloodBase::SetScale(float scaleX, float scaleY) { GetTransform().SetLocalScale({scaleX, scaleY}); }

// A list that already has slots keeps its size, so a changed `max` takes effect only after the
// list has been cleared.
BloodBase::Pool& BloodBase::PoolSlots(Pool& list, std::int32_t max) {
    if (max < 1) list.clear();
    else if (list.empty()) list.resize(static_cast<std::size_t>(max));
    return list;
}

Vector2 BloodBase::MoveAlong(float speed, float angle) {
    const float a = angle * Mathf::Deg2Rad;
    return {std::floor(std::cos(a) * speed * 100.0f) / 100.0f, std::floor(std::sin(a) * speed * 100.0f) / 100.0f};
}

void BloodBase::RandomStretch() {
    const float v = Random::Value();
    SetScale(std::floor(Mathf::Lerp(60.0f, 140.0f, v)) / 100.0f, std::floor(Mathf::Lerp(140.0f, 60.0f, v)) / 100.0f);
}

void BloodBase::PlayRandomAnimation(AnimatorSprite& animator, std::int32_t authoredSpeed, std::int32_t slower) {
    animator.SetEnabled(true);
    animator.SwitchRandomAnimation();
    animator.GotoAndPlay(1);
    animator.speed = Random::Range(authoredSpeed - slower, authoredSpeed);
}

int BloodBase::StopAnimation(AnimatorSprite& animator) {
    animator.Stop();
    animator.SetEnabled(false);
    return animator.preSetFrame;
}

}  // namespace dh
