/*
 * Flies an arrow, finds what it meets and settles it there. Each flying Step moves it and casts a
 * ray; an accepted contact goes to the cartridge's ShotArrow, which resolves a shot and hands the
 * hits back to OnHitBullet while Step is still running. That either fixes the arrow to the body
 * part and sets isHited, or lets its rigidbody take over, which ends the ray casting.
 */
#include "weapons/WeaponArrow.h"

#include "characters/HitBullet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"
#include "weapons/WeaponCartridgeArrows.h"

namespace dh {

void WeaponArrow::Reflect(TypeBuilder<WeaponArrow>& t) {
    t.Field("materialBody", &WeaponArrow::materialBody)
        .Field("pointTip", &WeaponArrow::pointTip)
        .Field("spriteHit", &WeaponArrow::spriteHit);
}

void WeaponArrow::OnShot(WeaponHands& w, WeaponCartridgeArrows& cartridge) {
    body = GetComponent<Rigidbody2D>();
    // Fly moves the transform itself, so physics must not move the arrow as well.
    if (body) body->SetSimulated(false);
    colliders.clear();
    for (Collider2D* c : GetGameObject().GetComponentsInChildren<Collider2D>(true)) colliders.emplace_back(c);
    render = GetComponent<SpriteRenderer>();
    currentSpeed = GetTransform().Right() * speed;
    BeginFlight(w, cartridge);
    // The first step runs at once, so a target right at the muzzle is tested at launch.
    // BeginFlight has to come before it, as Step uses the cartridge and launch collider stored
    // there.
    Step();
}

void WeaponArrow::Step() {
    Transform& t = GetTransform();
    // A stuck arrow leaves here on each step, so timerLive no longer runs down and can't remove
    // it.
    if (isHited) {
        // The tip never sinks into the floor: the arrow backs out along its shaft.
        const Vector2 tip = t.TransformPoint(pointTip);
        if (tip.y < floor) t.Translate(t.Right() * -(floor - tip.y));
        return;
    }
    WeaponCartridgeArrows* cartridge = cartridgeWeapon.Get();
    if (!body || !body->IsSimulated()) {
        if (cartridge) cartridge->ActivateTriggers();
        Fly();
        // The ray covers one step's travel at launch speed: 80 with a 0.02 second step gives 1.6.
        distRayHit = speed * Time::fixedDeltaTime;
        const Vector3 p = t.Position();
        const Vector2 direction = t.Right();
        const unsigned mask = cartridge ? cartridge->sourceBullets.layerBodies.value : Physics2D::DefaultRaycastLayers;
        for (const RaycastHit2D& contact : Physics2D::RaycastAll({p.x, p.y}, direction, distRayHit, mask)) {
            if (!contact.collider || !IsHitEntity(*contact.collider)) continue;
            // Backs one unit off the contact so that the shot starts in front of the collider: a
            // hit at x = 5 while flying right puts the arrow at x = 4.
            const Vector2 back = contact.point - direction;
            t.SetPosition({back.x, back.y, 0.0f});
            if (cartridge) cartridge->ShotArrow(*this, distLivedEntity);
            break;
        }
        // The shot may have destroyed or stuck the arrow, and then its lifetime must not be
        // touched.
        if (GetGameObject().IsDestroying() || isHited) return;
    }
    timerLive -= Time::fixedDeltaTime;
    if (timerLive <= 0.0f) Destroy(&GetGameObject());
}

void WeaponArrow::OnHitBullet(const HitBullet& hit) {
    // One shot can report several hits; after one has stuck the arrow, the rest are ignored.
    if (isHited) return;
    const Collider2D* collider = hit.collider.Get();
    const PhysicsMaterial2D* material = collider ? collider->SharedMaterial() : nullptr;
    if (!hit.entity || !PhysicsMaterial2D::SameName(material, materialBody.Get())) {
        OnHitArmor();
        return;
    }
    // Without body and colliders, physics can't pull the arrow off its parent and later rays don't
    // meet it.
    if (body) Destroy(body.Get());
    for (const Ref<Collider2D>& c : colliders)
        if (c) Destroy(c.Get());
    isHited = true;
    // An entity at y = 1 gives a floor of 0.75, which Step then holds the tip to.
    floor = hit.entity->EntityTransform().Position().y - 0.25f;
    OnHitEntity(hit);
}

void WeaponArrow::OnHitEntity(const HitBullet& hit) {
    GameObject& self = GetGameObject();
    self.SetName(self.Name() + ".Hit");
    Transform& t = GetTransform();
    const Vector2 point = hit.raycastHit.point;
    t.SetPosition({point.x, point.y, t.Position().z});
    Collider2D* collider = hit.collider.Get();
    if (!collider) return;
    t.SetParent(&collider->GetTransform());
    renderBody = collider->GetGameObject().GetComponent<SpriteRenderer>();
    if (renderBody && render) {
        if (spriteHit) render->SetSprite(spriteHit.Get());
        render->sortingLayerName = renderBody->sortingLayerName;
        // One order below the body's sprite in the same layer, so the body covers the tip.
        render->sortingOrder = renderBody->sortingOrder - 1;
    }
}

void WeaponArrow::OnHitArmor() {
    if (!body) return;
    body->SetSimulated(true);
    body->AddForce(currentSpeed * -1.0f);
    body->AddTorque(static_cast<float>(Random::Range(-90, 90)));
}

}  // namespace dh
