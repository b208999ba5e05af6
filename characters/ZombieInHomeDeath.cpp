/*
 * Death runs once per body. It switches the ragdoll parts on, destroys the animation hit colliders
 * and the animator, enters the corpse in the shared list and schedules a rest check by name. That
 * check, DisableRagdollPhysic, reschedules itself until IsResting agrees, and then Bake strips the
 * physics and clears the part lists. The gore reports and the kick work on the same lists, so they
 * find nothing to move on a baked corpse.
 */
#include <algorithm>
#include <cmath>

#include "characters/IZombieListener.h"
#include "characters/ZombieBodies.h"
#include "characters/ZombieInHome.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"

// Death: the switch to a ragdoll, the corpse limit, and the rest checks that bake a
// corpse into plain sprites once it lies still.

namespace dh {

namespace {

constexpr const char* disableRagdollPhysic = "DisableRagdollPhysic";

}  // namespace

// DeltaAngle wraps the difference, so a rotation of 350 counts as 10 degrees off upright, not 350.
bool ZombieInHome::Upright(const Transform& node, float degrees) {
    return std::fabs(Mathf::DeltaAngle(node.Rotation(), 0.0f)) < degrees;
}

void ZombieInHome::Death() {
    if (isDead) return;
    Entity::Death();
    if (IZombieListener* listener = eventListener.Get()) listener->OnZombieDeath(*this);

    // Dropping every pending call has to come before the Invoke below, or the first rest check
    // would be cancelled with them.
    CancelInvoke();
    Invoke(disableRagdollPhysic, timerBullet);
    angleBodyTimer = angleBodyBullet = 0.0f;

    for (RigidbodyRender& part : ragdollRender) part.Enable(&GetTransform(), &GetTransform());
    limitsMuscles.clear();
    for (const Ref<HingeJoint2D>& joint : muscleJoints)
        if (joint) limitsMuscles.emplace_back(*joint);
    reflexMuscles.clear();
    if (EnableRagdollEffects())
        for (const Ref<HingeJoint2D>& joint : muscleJoints)
            if (joint) reflexMuscles.emplace_back(*joint);

    for (const AnimationColliderTrigger& entry : animationTriggers)
        for (const Ref<Collider2D>& c : entry.triggers)
            if (c) dh::Destroy(c.Get());
    animationTriggers.clear();
    UpdateSortingOrder();

    if (AudioSource* source = sound.Get(); source && !soundsDie.empty()) {
        const AudioClip* playing = source->IsPlaying() ? source->clip.Get() : nullptr;
        const auto inPool = [playing](const std::vector<Ref<AudioClip>>& pool) {
            return std::any_of(pool.begin(), pool.end(),
                               [playing](const Ref<AudioClip>& c) { return c.Get() == playing; });
        };
        // A pain or rage clip is cut short for the death sound; another clip still playing is left
        // to finish.
        if (!playing || inPool(soundsPain) || inPool(soundsRage)) {
            source->Stop();
            source->clip.Reset(RandomClip(soundsDie));
            if (source->clip) source->Play();
            Log::Info("sound.Play (soundsDie)");
        }
    }

    // TakeHit looks up the struck part here, so from now on its bullets take no more health.
    triggetHealth.clear();
    Bodies().ragdolls.Push(*this);

    if (entityBehaviour) entityBehaviour->OnDeath();
    if (Animator* machine = animator.Get()) {
        machine->SetEnabled(false);
        dh::Destroy(machine);
    }
    animator.Reset();
}

// About one death in five gets no effects whatever the count; the rest get them only while at most
// five zombies live.
bool ZombieInHome::EnableRagdollEffects() {
    if (Random::Value() > 0.8f) return false;
    int alive = 0;
    for (const Ref<ZombieInHome>& z : entities())
        if (z && !z->isDead) ++alive;
    return alive <= ragdollEffects;
}

bool ZombieInHome::TorsoWithin(float degrees) const {
    const Transform* torso = body.Get();
    return torso && Upright(*torso, degrees);
}

void ZombieInHome::DisableRagdollPhysic(float delay) {
    CancelInvoke(disableRagdollPhysic);
    Invoke(disableRagdollPhysic, delay);
}

// A torso leaning 30 degrees is never at rest, however still; at 60 degrees, or with no torso,
// only the simulated parts' motion decides.
bool ZombieInHome::IsResting() const {
    if (TorsoWithin(45.0f)) return false;
    for (const Ref<Rigidbody2D>& part : rigidbodies) {
        const Rigidbody2D* rb = part.Get();
        if (!rb || !rb->IsSimulated()) continue;
        if (rb->AngularVelocity() > 5.0f || rb->Velocity().Length() > 0.1f) return false;
    }
    return true;
}

// On a living body this just switches the ragdoll off. On a corpse it tries again every
// timerBullet seconds until the body rests, and baked stops a late call from baking twice.
void ZombieInHome::DisableRagdollPhysic() {
    if (!isDead) {
        for (RigidbodyRender& part : ragdollRender) part.Disable();
        return;
    }
    if (baked) return;
    if (!IsResting()) {
        Invoke(disableRagdollPhysic, timerBullet);
        return;
    }
    Bake();
}

void ZombieInHome::Bake() {
    baked = true;
    for (Collider2D* c : GetGameObject().GetComponentsInChildren<Collider2D>(true)) dh::Destroy(c);
    for (Joint2D* j : GetGameObject().GetComponentsInChildren<Joint2D>(true)) dh::Destroy(j);
    for (const Ref<Rigidbody2D>& part : rigidbodies)
        if (part) dh::Destroy(&part->GetGameObject());
    collidersBody.clear();
    ragdollJoints.clear();
    // With no bodies listed, PushParts returns at once and PlayerStrike finds no part to push.
    rigidbodies.clear();
    muscleJoints.clear();
    ragdollRender.clear();
    limitsMuscles.clear();
    reflexMuscles.clear();
    SetEnabled(false);
    UpdateSortingOrder();
}

}  // namespace dh
