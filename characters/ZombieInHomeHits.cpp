#include <algorithm>

#include "characters/HitBullet.h"
#include "characters/ZombieInHome.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

// A bullet contact on the body: holes, push, pain and flinch, and the hit colliders of
// the pose drawn now.

namespace dh {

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

bool ZombieInHome::TakeHit(const HitBullet& hitBullet, const Collider2D& contact) {
    // Only a zombie a shot meets can lose limbs in it: the others' ragdolls stay off the
    // shot's path, and nothing reads a switched-off ragdoll until it is switched on.
    if (poseDue) {
        poseDue = false;
        PoseRagdoll();
    }
    const PhysicsMaterial2D* material = contact.SharedMaterial();
    const bool flesh = material && materialBody && PhysicsMaterial2D::SameName(material, materialBody.Get());
    if (flesh) ScoreContact(contact, hitBullet);
    HitTestArea(hitBullet.raycastHit.point, hitBullet.damage);
    const bool hurts = flesh || hitBullet.scaleMaterial != 0.0f;
    if (!hurts) return false;
    for (const PartBodyDamage& part : triggetHealth) {
        if (part.partBody.Get() != &contact) continue;
        health = HealthDamage(hitBullet.damage * part.scaleDamage, health);
        break;
    }
    return true;
}

bool ZombieInHome::MarksPart(const GameObject& contact, const GameObject& near) const {
    // The contact's own part, its parent, a child or a sibling.
    const GameObject* parent = contact.Parent();
    return &near == &contact || &near == parent || near.Parent() == &contact || (parent && near.Parent() == parent);
}

void ZombieInHome::OnHolePunched(SpriteRenderer& sprite) { ShowMeat(sprite.GetTransform()); }

void ZombieInHome::PushParts(const HitBullet& hitBullet, Vector2 point, int found) {
    if (!isDead || rigidbodies.empty()) return;
    force = hitBullet.impulseDirection / static_cast<float>(found);
    const bool upright = TorsoWithin(30.0f);
    // The parts are simulated on the physics floor, below where they are drawn.
    const Vector2 at = point - Vector2{0.0f, GetTransform().Position().y - floor};
    for (const int index : spritiesHit) {
        if (index >= static_cast<int>(rigidbodies.size())) continue;
        Rigidbody2D* part = rigidbodies[static_cast<std::size_t>(index)].Get();
        if (!part || !part->IsSimulated()) continue;
        if (upright) part->AddForceAtPosition(force * 0.05f, at, ForceMode2D::Impulse);
        else part->AddForceAtPosition(force, at, ForceMode2D::Force);
    }
}

void ZombieInHome::AfterHit(const HitBullet&, const Collider2D& contact, bool hurts) {
    rageIsPlayed = true;
    if (hurts && Random::Value() < 0.5f) PlaySoundPain();

    // A flinch of the torso, when it stands straight and the torso or a part on it was hit.
    Transform* torso = body.Get();
    const Animator* machine = animator.Get();
    if (isDead || !torso || !machine || torso->LocalRotation() != 0.0f) return;
    const GameObject& torsoObject = torso->GetGameObject();
    const GameObject& hitObject = contact.GetGameObject();
    if (&hitObject != &torsoObject && hitObject.Parent() != &torsoObject) return;
    angleBodyBullet = -static_cast<float>(Random::Range(500, 1000)) / 100.0f;
    angleBodyTimer = 0.25f;
    angleBodyState = machine->GetCurrentAnimatorStateInfo().fullPathHash;
}

}  // namespace dh
