/*
 * Runs a piece of meat from launch to rest. OnGetDrops restores its look, picks the next picture
 * and launches it; the caller may then place it, aim it or add the body's speed. Update lets it
 * fall and spin until it reaches its floor, calls TouchFloor once, and slides it until the
 * component disables itself. The object stays active, so the piece remains visible and in use for
 * the pool. The pool, its size and the picture counter are shared by the scene.
 */
#include "gore/blood/Meat.h"

#include <cmath>

#include "characters/HitBullet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

namespace {

// The scene's ring of meat pieces, its size and the next picture.
struct MeatPieces {
    std::int32_t max = 10;
    Meat::Pool listDrops;
    std::int32_t currentSprite = 0;
};

}  // namespace

std::int32_t& Meat::Max() { return WorldState<MeatPieces>().max; }
Meat::Pool& Meat::ListDrops() { return WorldState<MeatPieces>().listDrops; }
std::int32_t& Meat::CurrentSprite() { return WorldState<MeatPieces>().currentSprite; }

void Meat::Reflect(TypeBuilder<Meat>& t) {
    t.Field("skin", &Meat::skin)
        .Field("angle", &Meat::angle)
        .Field("angleScatter", &Meat::angleScatter)
        .Field("startSpeed", &Meat::startSpeed)
        .Field("speedRotateMax", &Meat::speedRotateMax)
        .Field("move", &Meat::move)
        .Field("gravity", &Meat::gravity)
        .Field("floor", &Meat::floor)
        .Field("renderOnFloor", &Meat::renderOnFloor);
}

Meat::~Meat() {
    if (MeatPieces* pieces = WorldStateIfMade<MeatPieces>()) pieces->listDrops.clear();
}

BloodBase::Pool& Meat::GetListObjects() { return PoolSlots(ListDrops(), Max()); }

void Meat::OnGetDrops() {
    BloodBase::OnGetDrops();
    // The authored layer and order are read once, on first use, because TouchFloor overwrites them
    // with those of the splat; reading them again on reuse would keep the piece on the floor
    // layer.
    if (!render) {
        render = GetComponent<SpriteRenderer>();
        if (render) {
            startLayer = render->sortingLayerName;
            startOrder = render->sortingOrder;
        }
    }
    const int k = CurrentSprite();
    const int count = static_cast<int>(skin.size());
    GetTransform().Rotate(static_cast<float>(Random::Range(0, 360)));
    if (render) {
        if (count > 0) render->SetSprite(skin[static_cast<std::size_t>(k % count)].Get());
        render->sortingLayerName = startLayer;
        render->sortingOrder = startOrder;
        // Each pass through the pictures changes the mirroring: with 3 pictures, a k of 7 shows
        // picture 1 in round 2, flipped in x but not in y.
        const int round = count > 0 ? k / count : 0;
        render->flipX = round % 2 == 0;
        render->flipY = round % 3 == 0;
    }
    if (SpriteRenderer* splat = renderOnFloor.Get()) {
        splat->GetGameObject().SetActive(false);
        splat->flipX = Random::Value() < 0.5f;
        splat->flipY = Random::Value() < 0.5f;
    }
    // Between half and the whole of the limit: 360 gives a spin from 180 up to 360 degrees a
    // second.
    speedRotate = static_cast<float>(Random::Range(speedRotateMax / 2, speedRotateMax));
    timeSlideOnFloor = TIME_SLIDE;
    onFloor = false;
    const float a = static_cast<float>(angle);
    SetMove(startSpeed, Random::Range(a - angleScatter, a + angleScatter));
    ++CurrentSprite();
}

void Meat::OnEffectHitBullet(const HitBullet& hitBullet) {
    BloodBase::OnEffectHitBullet(hitBullet);
    if (IWeaponCartridgeEntity* entity = hitBullet.entity.Get()) floor = entity->EntityTransform().Position().y;
    SetEnabled(true);
}

void Meat::SetMove(float speed, float angleDegrees) { move = MoveAlong(speed, angleDegrees); }

// Spreads the resting heights from 0.4 below to 0.6 above the value, rounded down to thousandths:
// a value of 2 and a draw of 0.5 give 2.1.
void Meat::SetFloor(float value) { floor = std::floor((0.6f - Random::Value() + value) * 1000.0f) / 1000.0f; }

// Adds to the current velocity, so it has to follow SetMove, which replaces it.
void Meat::AddSpeedBody(Vector2 speed) { move = move + speed; }

void Meat::Update() {
    if (Time::timeScale == 0.0f) return;
    const float t = Time::deltaTime;
    scaleDeltaTime = t;
    Transform& self = GetTransform();
    // onFloor is asked first, so a piece that has landed never goes back to falling, wherever its
    // floor is set.
    if (!onFloor && self.Position().y > floor) {
        move = move + gravity * t;
        self.Translate(move * t);
        self.Rotate(t * speedRotate);
        return;
    }
    if (!onFloor) TouchFloor(t);
    // The factor timeSlideOnFloor * 2 falls from 1 to 0 over the half second, so the slide fades
    // out evenly instead of stopping dead.
    self.Translate({t * move.x * timeSlideOnFloor * 2.0f, 0.0f});
    timeSlideOnFloor -= t;
    if (timeSlideOnFloor <= 0.0f) SetEnabled(false);
}

void Meat::TouchFloor(float t) {
    onFloor = true;
    if (SpriteRenderer* splat = renderOnFloor.Get()) {
        Transform& floorAt = splat->GetTransform();
        // Comes before the local rotation and scale are set, since both are relative to the
        // parent.
        floorAt.SetParent(GetTransform().Parent());
        floorAt.SetLocalRotation(0.0f);
        floorAt.SetPosition(GetTransform().Position());
        floorAt.SetLocalScale(GetTransform().LocalScale());
        const Sprite* shown = render ? render->GetSprite() : nullptr;
        const float height = shown ? std::floor(shown->Size().y * 1000.0f) / 1000.0f : 0.0f;
        // Lowers the splat by half the height of the picture, 0.25 for one 0.5 high, to bring it
        // to the piece's lower edge.
        floorAt.Translate({t * move.x * 2.0f, -height * 0.5f});
        splat->GetGameObject().SetActive(true);
        if (render) {
            render->sortingLayerName = splat->sortingLayerName;
            render->sortingOrder = splat->sortingOrder;
        }
    }
    // Landing takes three quarters of the sideways speed; 4 becomes 1 for the slide.
    move.x *= 0.25f;
}

}  // namespace dh
