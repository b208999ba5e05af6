/*
 * Runs pooled blood drops from the hit to the stain on the floor. A bullet hit resets the drop,
 * sets its floor height and launches it; Update then applies gravity until the drop passes below
 * the floor, where Land swaps the animation for a still splat and disables the drop. The pool, its
 * size and the list of drops are kept in the world's state, and drops consult that list to speed
 * up near other flying drops and to limit the splats in one place.
 */
#include "gore/blood/Blood.h"

#include <algorithm>
#include <cmath>

#include "animation/AnimatorSprite.h"
#include "characters/HitBullet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

namespace {

// The scene's ring of blood drops and its size.
struct BloodDrops {
    std::int32_t max = 16;
    Blood::Pool listDrops;
    std::vector<Ref<Blood>> dropsScene;
};

}  // namespace

std::int32_t& Blood::Max() { return WorldState<BloodDrops>().max; }
Blood::Pool& Blood::ListDrops() { return WorldState<BloodDrops>().listDrops; }
std::vector<Ref<Blood>>& Blood::DropsScene() { return WorldState<BloodDrops>().dropsScene; }

void Blood::Reflect(TypeBuilder<Blood>& t) {
    t.Field("angleHit", &Blood::angleHit)
        .Field("angleScatter", &Blood::angleScatter)
        .Field("speedOnHit", &Blood::speedOnHit)
        .Field("addSpeedInPoint", &Blood::addSpeedInPoint)
        .Field("maxDistSpeed", &Blood::maxDistSpeed)
        .Field("move", &Blood::move)
        .Field("gravity", &Blood::gravity)
        .Field("floor", &Blood::floor)
        .Field("sprites", &Blood::sprites)
        .Field("renderOnFloor", &Blood::renderOnFloor);
}

Blood::~Blood() {
    // The scene that held the pool is going; the next one starts its own.
    if (BloodDrops* drops = WorldStateIfMade<BloodDrops>()) {
        drops->listDrops.clear();
        drops->dropsScene.clear();
    }
}

void Blood::Awake() {
    render = GetComponent<SpriteRenderer>();
    animator = GetComponent<AnimatorSprite>();
    // OnGetDrops overwrites the animator's speed at each reuse, so the authored value is kept here
    // as the base; otherwise the random slowdown would add up.
    if (const AnimatorSprite* own = animator.Get()) startSpeedAnimation = own->speed;
}

void Blood::Start() {
    GetTransform().SetLocalRotation(static_cast<float>(Random::Range(0, 360)));
    HideSplat();
    // The first drop to start fills the list for all; without a parent it stays empty and no
    // neighbours are found.
    if (DropsScene().empty()) {
        if (Transform* parent = GetTransform().Parent()) {
            for (Blood* drop : parent->GetGameObject().GetComponentsInChildren<Blood>(true))
                DropsScene().emplace_back(drop);
        }
    }
}

BloodBase::Pool& Blood::GetListObjects() { return PoolSlots(ListDrops(), Max()); }

void Blood::OnGetDrops() {
    BloodBase::OnGetDrops();
    if (AnimatorSprite* own = animator.Get()) {
        own->SetEnabled(true);
        own->SwitchRandomAnimation();
        own->GotoAndPlay(1);
        own->speed = Random::Range(startSpeedAnimation - 10, startSpeedAnimation);
    }
    if (render) render->SetEnabled(true);
    HideSplat();
    RandomStretch();
    GetTransform().SetLocalRotation(static_cast<float>(Random::Range(-180, 180)));
}

void Blood::OnEffectHitBullet(const HitBullet& hitBullet) {
    OnGetDrops();
    if (IWeaponCartridgeEntity* entity = hitBullet.entity.Get()) floor = entity->EntityTransform().Position().y;
    BloodBase::OnEffectHitBullet(hitBullet);
    const Vector2 at = hitBullet.raycastHit.point;
    // Cleared first so that a count from an earlier flight does not carry over. Only enabled drops
    // are compared, which leaves out landed ones, as Land disables them.
    scaleSpeed = 0;
    for (const Ref<Blood>& other : DropsScene()) {
        const Blood* drop = other.Get();
        if (!drop || drop == this || !drop->IsActiveAndEnabled()) continue;
        if (Vector2::Distance(drop->GetTransform().Position().XY(), at) < maxDistSpeed)
            scaleSpeed = std::max(drop->scaleSpeed, scaleSpeed);
    }
    const float a = static_cast<float>(angleHit);
    // With speedOnHit 2 and addSpeedInPoint 1, a lone drop leaves at 2 and then holds a count of
    // 1; the next one launched near it finds that 1, leaves at 3 and holds 2.
    SetMove(speedOnHit + addSpeedInPoint * static_cast<float>(scaleSpeed),
            Random::Range(a - angleScatter, a + angleScatter));
    ++scaleSpeed;
}

void Blood::SetMove(float speed, float angle) { move = MoveAlong(speed, angle); }

void Blood::SetFloor(float value) { floor = value; }

void Blood::AddSpeedBody(Vector2 speed) { move = move + speed; }

void Blood::SetObjectMove(Transform* transform) {
    transformMove = transform;
    if (transform) lastPositionObject = transform->Position();
}

bool Blood::ShowsSplat() const {
    const SpriteRenderer* splat = renderOnFloor.Get();
    return splat && splat->IsActiveAndEnabled();
}

void Blood::Update() {
    scaleDeltaTime = Time::deltaTime;
    if (Transform* mover = transformMove.Get()) {
        const Vector3 now = mover->Position();
        if (now.Length() != lastPositionObject.Length() && scaleDeltaTime > 0.0f) {
            // Displacement over frame time gives a velocity: 0.1 units in 0.02 seconds adds 5
            // units per second. Clearing transformMove afterwards keeps it to a single addition.
            move = move + (now - lastPositionObject).XY() / scaleDeltaTime;
            transformMove = nullptr;
        }
    }
    move = move + gravity * scaleDeltaTime;
    GetTransform().Translate(move * scaleDeltaTime);
    if (GetTransform().Position().y < floor) Land();
}

void Blood::Land() {
    int frame = 0;
    if (AnimatorSprite* own = animator.Get()) {
        frame = own->preSetFrame;
        own->Stop();
        own->SetEnabled(false);
    }
    if (render) render->SetEnabled(false);
    // Ends the falling in Update and takes this drop out of the neighbour search in
    // OnEffectHitBullet.
    SetEnabled(false);
    GetTransform().SetLocalRotation(0.0f);
    SpriteRenderer* splat = renderOnFloor.Get();
    if (!splat || sprites.empty()) return;
    // Splats are drawn one per frame of the drop's animations; a shorter list repeats its last.
    splat->SetSprite(sprites[std::min(static_cast<std::size_t>(frame), sprites.size() - 1)].Get());
    splat->flipX = Random::Value() < 0.5f;
    splat->flipY = Random::Value() < 0.5f;
    if (render) {
        render->flipX = splat->flipX;
        render->flipY = splat->flipY;
    }
    const Vector2 here = GetTransform().Position().XY();
    int near = 0;
    for (const Ref<Blood>& other : DropsScene()) {
        const Blood* drop = other.Get();
        if (!drop || drop == this || !drop->ShowsSplat()) continue;
        if (Vector2::Distance(drop->GetTransform().Position().XY(), here) < maxDistSpeed) ++near;
    }
    // The count covers only other drops, so a third splat close to two shown ones is dropped, and
    // its whole object is deactivated.
    if (near < 2) {
        // Both switches are needed: a crowded landing deactivates the splat's object, while
        // HideSplat disables only its renderer.
        splat->GetGameObject().SetActive(true);
        splat->SetEnabled(true);
    } else {
        splat->GetGameObject().SetActive(false);
        GetGameObject().SetActive(false);
    }
}

void Blood::HideSplat() {
    if (SpriteRenderer* splat = renderOnFloor.Get()) splat->SetEnabled(false);
}

}  // namespace dh
