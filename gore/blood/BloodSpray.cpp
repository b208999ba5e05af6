/*
 * Throws a streak out of a hit and swaps it for a splat when it falls below the floor.
 * OnEffectHitBullet resets the particle through OnGetDrops, places it and aims it along the
 * normal; Update then moves it until Land hides the streak and shows the splat. The pool and its
 * size are kept per scene and shared by the sprays. Landing disables the component but leaves the
 * object active, so the pool still counts the spray as in use.
 */
#include "gore/blood/BloodSpray.h"

#include <algorithm>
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

// The scene's ring of spray drops and its size.
struct SprayDrops {
    std::int32_t max = 16;
    BloodSpray::Pool listDrops;
};

}  // namespace

std::int32_t& BloodSpray::Max() { return WorldState<SprayDrops>().max; }
BloodSpray::Pool& BloodSpray::ListDrops() { return WorldState<SprayDrops>().listDrops; }

void BloodSpray::Reflect(TypeBuilder<BloodSpray>& t) {
    t.Field("angleScatter", &BloodSpray::angleScatter)
        .Field("impulse", &BloodSpray::impulse)
        .Field("gravity", &BloodSpray::gravity)
        .Field("floor", &BloodSpray::floor)
        .Field("floorSprites", &BloodSpray::floorSprites)
        .Field("renderOnFloor", &BloodSpray::renderOnFloor);
}

BloodSpray::~BloodSpray() {
    // The scene that held the pool is going; the next one starts its own.
    if (SprayDrops* drops = WorldStateIfMade<SprayDrops>()) drops->listDrops.clear();
}

void BloodSpray::Awake() {
    render = GetComponent<SpriteRenderer>();
    animator = GetComponent<AnimatorSprite>();
    // Kept because PlayRandomAnimation works down from the authored speed: at 24 a launch plays at
    // 19 to 23. Working from the current speed would slow the spray further with each reuse.
    if (animator) startSpeedAnimation = animator->speed;
}

BloodBase::Pool& BloodSpray::GetListObjects() { return PoolSlots(ListDrops(), Max()); }

void BloodSpray::OnGetDrops() {
    BloodBase::OnGetDrops();
    if (AnimatorSprite* a = animator.Get()) PlayRandomAnimation(*a, startSpeedAnimation, 5);
    if (render) render->SetEnabled(true);
    if (SpriteRenderer* splat = renderOnFloor.Get()) splat->GetGameObject().SetActive(false);
    RandomStretch();
    SetMove(impulse, 0.0f);
}

void BloodSpray::OnEffectHitBullet(const HitBullet& hitBullet) {
    OnGetDrops();
    // The floor is the height of the entity that was hit; without one the earlier value stays.
    if (IWeaponCartridgeEntity* entity = hitBullet.entity.Get()) floor = entity->EntityTransform().Position().y;
    BloodBase::OnEffectHitBullet(hitBullet);
    const Vector2 normal = hitBullet.raycastHit.normal;
    // Replaces the launch at angle 0 made in OnGetDrops, so it has to come after it. A normal of
    // (0, 1) gives 90 degrees, and an angleScatter of 10 spreads that over 80 to 100.
    SetMove(impulse, std::atan2(normal.y, normal.x) * Mathf::Rad2Deg);
}

void BloodSpray::SetMove(float speed, float angle) {
    const float r = Random::Range(angle - angleScatter, angle + angleScatter);
    GetTransform().SetRotation(r);
    move = MoveAlong(speed, r);
    timeMove = 0.0f;
}

void BloodSpray::SetFloor(float value) { floor = value; }

void BloodSpray::SetObjectMove(Transform* transform) {
    transformMove = transform;
    if (transform) lastPositionObject = transform->Position();
}

void BloodSpray::Update() {
    if (Transform* mover = transformMove.Get()) {
        const Vector3 now = mover->Position();
        if (now.Length() != lastPositionObject.Length()) {
            move = move + (now - lastPositionObject).XY();
            transformMove = nullptr;
        }
    }
    const float dt = Time::deltaTime;
    timeMove += dt;
    // The step in move is not scaled by time, while the fall grows with the age of the flight: a
    // gravity.y of -0.4 adds -0.2 to the step half a second after launch.
    GetTransform().Translate({move.x + gravity.x * dt, move.y + gravity.y * timeMove});
    if (GetTransform().Position().y < floor) Land();
}

void BloodSpray::Land() {
    const int frame = animator ? StopAnimation(*animator) : 0;
    if (render) render->SetEnabled(false);
    // Ends the updates, so a spray lands once per launch.
    SetEnabled(false);
    GetTransform().SetLocalRotation(0.0f);
    SpriteRenderer* splat = renderOnFloor.Get();
    if (!splat || floorSprites.empty()) return;
    // A splat list shorter than the animation repeats its last splat.
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(frame, 0)), floorSprites.size() - 1);
    splat->GetGameObject().SetActive(true);
    splat->SetEnabled(true);
    splat->SetSprite(floorSprites[index].Get());
    splat->flipX = Random::Value() < 0.5f;
    splat->flipY = Random::Value() < 0.5f;
    if (render) {
        render->flipX = splat->flipX;
        render->flipY = splat->flipY;
    }
}

}  // namespace dh
