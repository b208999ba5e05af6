/*
 * Moves a gob of fire through flying, clinging and flaring out. While flying, Step moves it, casts
 * a ray ahead and lets the cartridge resolve a contact, which comes back through OnHitBullet and
 * fixes the flame to the collider it met. From then on Step leans it and deals its damage to the
 * entity kept in entityHit. timerLive runs down in both phases, and its last quarter second is the
 * flare-out. The per-world list of flames lets a newly attached one absorb its neighbours.
 */
#include "weapons/WeaponFireRocket.h"

#include <algorithm>
#include <cmath>

#include "characters/Entity.h"
#include "characters/HitBullet.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"
#include "weapons/WeaponCartridgeArrows.h"
#include "weapons/WeaponHands.h"

namespace dh {

namespace {

// The fire projectiles in flight.
struct FlamesInFlight {
    std::vector<Ref<WeaponFireRocket>> onStage;
};

}  // namespace

std::vector<Ref<WeaponFireRocket>>& WeaponFireRocket::OnStage() { return WorldState<FlamesInFlight>().onStage; }

namespace {
// Damage that always breaks the areas the flame's event reaches.
constexpr float burnAreaDamage = 123456.0f;
constexpr float mergeDistance = 0.3f;
// However long the stream feeds one fire, it covers a body part, not the room.
constexpr float largestSpread = 1.7f;
}  // namespace

void WeaponFireRocket::Reflect(TypeBuilder<WeaponFireRocket>& t) {
    t.Field("slideExplode", &WeaponFireRocket::slideExplode)
        .Field("renderMaterialHit", &WeaponFireRocket::renderMaterialHit)
        .Field("floorWall", &WeaponFireRocket::floorWall)
        .Field("damage", &WeaponFireRocket::damage)
        .Field("eventArea", &WeaponFireRocket::eventArea)
        .Field("speedMoveRotate", &WeaponFireRocket::speedMoveRotate)
        .Field("speedRotateFire", &WeaponFireRocket::speedRotateFire)
        .Field("distRayHit", &WeaponFireRocket::distRayHit)
        .Field("spreadFlying", &WeaponFireRocket::spreadFlying, Within<float>{0.0f, 10.0f})
        .Field("spreadBurning", &WeaponFireRocket::spreadBurning, Within<float>{0.0f, 10.0f});
}

void WeaponFireRocket::Awake() {
    std::erase_if(OnStage(), [](const Ref<WeaponFireRocket>& f) { return !f; });
    OnStage().emplace_back(this);
}

void WeaponFireRocket::OnDestroy() {
    std::erase_if(OnStage(), [this](const Ref<WeaponFireRocket>& f) { return !f || f.Get() == this; });
}

void WeaponFireRocket::OnShot(WeaponHands& w, WeaponCartridgeArrows& cartridge) {
    animationSprite = GetComponent<AnimatorSprite>();
    render = GetComponent<SpriteRenderer>();
    Transform& t = GetTransform();
    currentSpeed = t.Right() * (speed * Random::Range(75.0f, 100.0f) / 100.0f);
    // Drawn before the lifetime itself is varied, and counted down only while clinging. With a
    // timerLive of 3 the delay is up to 3 s but the life 2.4 to 3.75 s, so a flame can go out
    // before it burns its carrier.
    timeDamage = timerLive * Random::Value();
    timerLive *= Random::Range(0.8f, 1.25f);
    disableAngle = static_cast<float>(Random::Range(540, 1440));
    hitScale = std::ceil(Random::Value() * 100.0f) / 100.0f;
    // A hitScale of 0.5 gives a size of 0.875 and, below, an animation speed of 28 (27.5 rounded
    // up).
    size = Mathf::Lerp(0.5f, 1.25f, hitScale);
    age = 0.0f;
    t.SetLocalScale({size, size});
    // Big flames flicker slower.
    if (animationSprite) animationSprite->speed = Mathf::CeilToInt(Mathf::Lerp(40.0f, 15.0f, hitScale));
    // Has to come before the first Step, which reads the cartridge and the launch collider stored
    // here.
    BeginFlight(w, cartridge);
    Step();
}

void WeaponFireRocket::Step() {
    if (!attached && currentSpeed.x != 0.0f) StepFlying();
    else if (attached) StepAttached();
    // ShotArrow, reached from StepFlying, destroys a flame too far from the muzzle; such a flame
    // must not be aged or scaled any more.
    if (GetGameObject().IsDestroying()) return;
    const float dt = Time::fixedDeltaTime;
    timerLive -= dt;
    if (timerLive < 0.25f) {
        timerLive = std::max(0.0f, timerLive);
        // k falls from 1 to 0 over the last quarter second. With 0.125 s left it is 0.5, so the
        // flame is 1.25 times as wide and 0.6 times as high as it had grown.
        const float k = 4.0f * timerLive;
        Transform& t = GetTransform();
        const float grown = Grown();
        t.SetLocalScale({grown * Mathf::Lerp(1.5f, 1.0f, k), grown * Mathf::Lerp(0.2f, 1.0f, k)});
        // A clinging flame twists as it flares out; the stream's gobs, long along their
        // flight, thin out where they are instead of spinning like blades.
        if (attached) t.Rotate(disableAngle * dt);
        t.Translate({0.0f, 2.5f * dt});
        if (timerLive == 0.0f) Destroy(&GetGameObject());
    }
}

float WeaponFireRocket::Grown() const {
    // Growth is linear up to the cap: size 1 with a spread of 2 per second reaches 1.7 after 0.35
    // s. Taking the larger of size and cap keeps a flame that starts out bigger from shrinking.
    return std::min(size * (1.0f + (attached ? spreadBurning : spreadFlying) * age), std::max(size, largestSpread));
}

void WeaponFireRocket::Spread() {
    if (timerLive < 0.25f) return;  // the flare-out owns the scale
    age += Time::fixedDeltaTime;
    const float grown = Grown();
    GetTransform().SetLocalScale({grown, grown});
}

void WeaponFireRocket::StepFlying() {
    Spread();
    Fly();
    WeaponCartridgeArrows* cartridge = cartridgeWeapon.Get();
    Transform& t = GetTransform();
    const Vector3 p = t.Position();
    const Vector2 direction = t.Right();
    const unsigned mask = cartridge ? cartridge->sourceBullets.layerBodies.value : Physics2D::DefaultRaycastLayers;
    // Cast from the new position over the length of a full-speed step, 1.6 units at speed 80 and a
    // 0.02 s step, so it covers the slower launch speeds too.
    const RaycastHit2D contact = Physics2D::Raycast({p.x, p.y}, direction, speed * Time::fixedDeltaTime, mask);
    if (!contact.collider || !IsHitEntity(*contact.collider)) return;
    // ShotArrow shoots from the flame's own position, so the flame is first put at the contact,
    // shifted along its flight by slideExplode, each axis by its own factor.
    const Vector2 at = contact.point + Vector2{direction.x * slideExplode.x, direction.y * slideExplode.y};
    t.SetPosition({at.x, at.y, 0.0f});
    if (cartridge) {
        // A flight can outlast timeTriggers, so the triggers are turned on again before the
        // contact is resolved.
        cartridge->ActivateTriggers();
        cartridge->ShotArrow(*this, distLivedEntity);
    }
}

void WeaponFireRocket::StepAttached() {
    Spread();
    Transform& t = GetTransform();
    const Vector3 p = t.Position();
    deltaPosition = Vector2{p.x, p.y} - lastPosition;
    lastPosition = {p.x, p.y};
    // The flame leans against its carrier's motion.
    const float target = Mathf::Clamp(deltaPosition.x / speedMoveRotate * 90.0f, -90.0f, 90.0f);
    const float difference = Mathf::DeltaAngle(t.Rotation(), target);
    // Turns by a fixed amount per step. The dead band of half a turn stops the flame from swinging
    // to and fro about its target: at 2 degrees a step, a difference of 1 or less is left alone.
    if (std::fabs(difference) > speedRotateFire / 2.0f)
        t.Rotate(difference > 0.0f ? speedRotateFire : -speedRotateFire);
    timeDamage -= Time::fixedDeltaTime;
    if (timeDamage <= 0.0f && damage != 0.0f && entityHit) {
        entityHit->HealthDamage(damage);
        // Zero marks the burn as dealt, so it happens once.
        damage = 0.0f;
    }
}

void WeaponFireRocket::OnHitBullet(const HitBullet& hit) {
    // Further hits of the same contact must not attach the flame again.
    if (attached) return;
    attached = true;
    if (animationSprite) {
        animationSprite->SwitchNextAnimation();
        animationSprite->loop = true;
        animationSprite->PlayRandomFrame();
    }
    if (render && renderMaterialHit) render->SetSharedMaterial(renderMaterialHit.Get());
    currentSpeed = {};
    GameObject& self = GetGameObject();
    self.SetName(self.Name() + ".Hit-" + std::to_string(hit.id));
    Transform& t = GetTransform();
    const Vector2 point = hit.raycastHit.point;
    t.SetPosition({point.x, point.y, t.Position().z});
    Collider2D* collider = hit.collider.Get();
    if (collider) t.SetParent(&collider->GetTransform());
    // The clinging fire spreads from the size the flight left it at.
    size = std::fabs(t.LocalScale().x);
    age = 0.0f;
    t.SetLocalRotation(0.0f);
    // Without this the first clinging step would take the distance from the old lastPosition for
    // the carrier's motion.
    lastPosition = point;
    renderBodyHit = collider ? collider->GetGameObject().GetComponent<SpriteRenderer>() : nullptr;
    if (renderBodyHit && render) {
        render->sortingLayerName = renderBodyHit->sortingLayerName;
        render->sortingOrder = renderBodyHit->sortingOrder + 20;
    }
    Entity* burning = collider ? collider->GetGameObject().GetComponentInParent<Entity>() : nullptr;
    if (hit.entity && burning) {
        entityHit = burning;
        burning->HitTestArea(point, burnAreaDamage, eventArea);
    }
    const bool onFloor = collider && floorWall &&
                         PhysicsMaterial2D::SameName(collider->SharedMaterial(), floorWall.Get());
    // With no time left, Step stretches the flame once and destroys it, in the same step when the
    // contact came from StepFlying.
    if (onFloor || !hit.entity) timerLive = 0.0f;
    MergeFlames();
}

void WeaponFireRocket::MergeFlames() {
    const Transform* parent = GetTransform().Parent();
    const Vector3 here = GetTransform().LocalPosition();
    // Walks a copy of the list, since OnDestroy of an absorbed flame erases from the original.
    for (const Ref<WeaponFireRocket>& other : std::vector(OnStage())) {
        WeaponFireRocket* flame = other.Get();
        if (!flame || flame == this || !flame->attached || flame->GetGameObject().IsDestroying()) continue;
        if (flame->GetTransform().Parent() != parent) continue;
        const Vector3 there = flame->GetTransform().LocalPosition();
        if (Vector2::Distance({here.x, here.y}, {there.x, there.y}) >= mergeDistance) continue;
        // A fire fed by the stream keeps the size it had spread to, and goes on spreading.
        size = std::max(size, flame->Grown());
        Destroy(&flame->GetGameObject());
    }
}

}  // namespace dh
