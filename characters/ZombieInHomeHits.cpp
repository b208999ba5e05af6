#include <algorithm>

#include "characters/HitBullet.h"
#include "characters/ZombieInHome.h"
#include "gore/sprites/DamageSetting.h"
#include "gore/sprites/SpriteHoles.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

// A bullet contact on the body: holes, push, pain and flinch, and the hit colliders of
// the pose drawn now.

namespace dh {

bool ZombieInHome::CompareTag(std::string_view tag) const { return GetGameObject().CompareTag(tag); }

void ZombieInHome::PoseRagdoll() {
    // A living zombie's bodies lie still in the pose of its template; a shot may tear
    // limbs off or cut the body in two, so they first take the pose drawn now, on the
    // physics floor.
    const float slide = GetTransform().Position().y - floor;
    for (const RigidbodyRender& part : ragdollRender) {
        Rigidbody2D* rb = part.body.Get();
        const Transform* render = part.render.Get();
        if (!rb || !render || rb->IsSimulated()) continue;
        const Vector3 at = render->Position() - Vector3{0.0f, slide, 0.0f};
        rb->GetTransform().SetPosition(at);
        rb->GetTransform().SetRotation(render->Rotation());
        rb->SetPosition(at.XY());
        rb->SetRotation(render->Rotation());
    }
}

void ZombieInHome::OnSwitchTriggers(bool value) {
    poseDue = value && !isDead;
    if (!poseDue) return;
    const Animator* machine = animator.Get();
    if (!machine) return;
    const AnimatorStateInfo state = machine->GetCurrentAnimatorStateInfo();
    for (const AnimationColliderTrigger& entry : animationTriggers)
        for (const Ref<Collider2D>& c : entry.triggers)
            if (c) c->SetEnabled(false);
    for (const AnimationColliderTrigger& entry : animationTriggers) {
        if (!state.IsName(entry.nameOrTag)) continue;
        for (const Ref<Collider2D>& c : entry.triggers)
            if (c) c->SetEnabled(true);
    }
}

int ZombieInHome::MarkNearbyParts(const Collider2D& hit, Vector2 point, unsigned layers) {
    spritiesHit.clear();
    colldersHit = Physics2D::OverlapCircleAll(point, 0.3f, layers);
    const GameObject& own = hit.GetGameObject();
    const GameObject* parent = own.Parent();
    for (const Collider2D* near : colldersHit) {
        const GameObject& object = near->GetGameObject();
        const bool related = &object == &own || &object == parent || object.Parent() == &own ||
                             (parent && object.Parent() == parent);
        if (!related) continue;
        for (std::size_t i = 0; i < spritesRigidbodies.size(); ++i) {
            const SpriteRenderer* sprite = spritesRigidbodies[i].Get();
            if (!sprite || &sprite->GetGameObject() != &object) continue;
            const int index = static_cast<int>(i);
            if (std::find(spritiesHit.begin(), spritiesHit.end(), index) == spritiesHit.end())
                spritiesHit.push_back(index);
        }
    }
    return static_cast<int>(colldersHit.size());
}

void ZombieInHome::OnHitBullet(const HitBullet& hitBullet) {
    const Collider2D* contact = hitBullet.collider.Get();
    if (!contact) return;
    // Only a zombie a shot meets can lose limbs in it: the others' ragdolls stay off the
    // shot's path, and nothing reads a switched-off ragdoll until it is switched on.
    if (poseDue) {
        poseDue = false;
        PoseRagdoll();
    }
    const PhysicsMaterial2D* material = contact->SharedMaterial();
    const bool flesh = material && materialBody && PhysicsMaterial2D::SameName(material, materialBody.Get());
    const bool hurts = flesh || hitBullet.scaleMaterial != 0.0f;
    const Vector2 point = hitBullet.raycastHit.point;

    if (flesh) ScoreContact(*contact, hitBullet);

    HitTestArea(point, hitBullet.damage);

    if (hurts) {
        for (const PartBodyDamage& part : triggetHealth) {
            if (part.partBody.Get() != contact) continue;
            health = HealthDamage(hitBullet.damage * part.scaleDamage, health);
            break;
        }
    }

    const int found = MarkNearbyParts(*contact, point, hitBullet.cartridgeRay.layerBodies);

    if (hurts && DamageSetting::IsOn()) {
        for (const int index : spritiesHit) {
            SpriteRenderer* sprite = spritesRigidbodies[index].Get();
            if (!sprite) continue;
            SpriteHoles::AddHole(*sprite, point, materialHolesSkin.Get());
            ShowMeat(sprite->GetTransform());
        }
    }

    if (isDead && found > 0 && !rigidbodies.empty()) {
        force = hitBullet.impulseDirection / static_cast<float>(found);
        const bool upright = TorsoWithin(30.0f);
        // The parts are simulated on the physics floor, below where they are drawn.
        const Vector2 at = point - Vector2{0.0f, GetTransform().Position().y - floor};
        for (const int index : spritiesHit) {
            if (index >= static_cast<int>(rigidbodies.size())) continue;
            Rigidbody2D* part = rigidbodies[index].Get();
            if (!part || !part->IsSimulated()) continue;
            if (upright) part->AddForceAtPosition(force * 0.05f, at, ForceMode2D::Impulse);
            else part->AddForceAtPosition(force, at, ForceMode2D::Force);
        }
    }

    rageIsPlayed = true;
    if (hurts && Random::Value() < 0.5f) PlaySoundPain();

    Transform* torso = body.Get();
    const Animator* machine = animator.Get();
    if (!isDead && torso && machine && torso->LocalRotation() == 0.0f) {
        const GameObject& torsoObject = torso->GetGameObject();
        const GameObject& hitObject = contact->GetGameObject();
        if (&hitObject == &torsoObject || hitObject.Parent() == &torsoObject) {
            angleBodyBullet = -static_cast<float>(Random::Range(500, 1000)) / 100.0f;
            angleBodyTimer = 0.25f;
            angleBodyState = machine->GetCurrentAnimatorStateInfo().fullPathHash;
        }
    }

    spritiesHit.clear();
    colldersHit.clear();
}

}  // namespace dh
