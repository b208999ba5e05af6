/*
 * Plays one drifting puff per hit. OnEffectHitBullet picks a direction, a rotation and a speed,
 * lets the base place the cloud and starts a random animation; Update moves it and deactivates the
 * object when the animation ends, which frees it for reuse. The id of the last shot is shared by
 * the clouds of a scene, so that two from one shot don't cover each other.
 */
#include "gore/blood/CloudBlood.h"

#include <cmath>

#include "animation/AnimatorSprite.h"
#include "characters/HitBullet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace dh {

namespace {

// The shot and place of the last blood cloud.
struct LastBloodCloud {
    std::int32_t lastIdShot = 0;
    Vector3 lastPosition{};
};

}  // namespace

std::int32_t& CloudBlood::LastIdShot() { return WorldState<LastBloodCloud>().lastIdShot; }
Vector3& CloudBlood::LastPosition() { return WorldState<LastBloodCloud>().lastPosition; }

void CloudBlood::Reflect(TypeBuilder<CloudBlood>& t) {
    t.Field("randomRotate", &CloudBlood::randomRotate)
        .Field("direction", &CloudBlood::direction)
        .Field("directionRange", &CloudBlood::directionRange)
        .Field("localAngle", &CloudBlood::localAngle)
        .Field("speed", &CloudBlood::speed)
        .Field("maxSpeed", &CloudBlood::maxSpeed)
        .Field("gravity", &CloudBlood::gravity);
}

void CloudBlood::Awake() {
    animator = GetComponent<AnimatorSprite>();
    if (animator) startSpeedAnimation = animator->speed;
    // The authored offset from the parent, put back in Update once the puff is over, because a hit
    // moves the cloud away from it.
    startPosition = GetTransform().LocalPosition();
}

void CloudBlood::OnEffectHitBullet(const HitBullet& hitBullet) {
    randomAngle = (direction + Random::Range(-directionRange, directionRange)) * Mathf::Deg2Rad;
    if (localAngle) {
        if (const Transform* parent = GetTransform().Parent()) randomAngle += parent->Rotation() * Mathf::Deg2Rad;
    }
    const Vector2 normal = hitBullet.raycastHit.normal;
    // Without a random turn the cloud faces into the surface, against the normal: a normal of (0,
    // 1) gives -90 degrees.
    if (randomRotate) GetTransform().SetRotation(static_cast<float>(Random::Range(0, 360)));
    else GetTransform().SetRotation(std::atan2(-normal.y, -normal.x) * Mathf::Rad2Deg);
    const float v = Random::Value();
    // maxSpeed is added on top of speed and is no ceiling: 2 and 3 give speeds from 2 to 5.
    currentSpeed = Vector2{std::cos(randomAngle), std::sin(randomAngle)} * (speed + v * maxSpeed);
    BloodBase::OnEffectHitBullet(hitBullet);
    if (AnimatorSprite* a = animator.Get()) PlayRandomAnimation(*a, startSpeedAnimation, 10);
    if (hitBullet.idShot == LastIdShot()) {
        const Vector2 point = hitBullet.raycastHit.point;
        LastPosition() = {point.x, point.y, 0.0f};
        const float u = Random::Value();
        // Shifts the cloud by 0.375 along its own x axis and by -0.75 to 0 along its y axis, in
        // steps of 0.005; a u of 0.5 gives -0.375.
        GetTransform().Translate(
            GetTransform().TransformDirection({0.375f, std::floor(u * 0.75f * 200.0f) / 200.0f - 0.75f}));
    }
    // Stored after the comparison above, or each cloud would take itself for the second of its
    // shot.
    LastIdShot() = hitBullet.idShot;
}

void CloudBlood::Update() {
    scaleDeltaTime = Time::deltaTime;
    currentSpeed = currentSpeed + gravity * scaleDeltaTime;
    GetTransform().Translate(currentSpeed * scaleDeltaTime);
    const AnimatorSprite* a = animator.Get();
    // A cloud without an animator counts as finished and is put away on its first update.
    if (!a || !a->IsPlaying()) {
        GetTransform().SetLocalPosition(startPosition);
        GetGameObject().SetActive(false);
    }
}

}  // namespace dh
