/*
 * Each handler answers one kind of gore report, and those for tearing or cutting first play a
 * slice sound. A torn joint or a split body goes through Death, while a severed limb only frees
 * its own ragdoll part. Damaged sprites reveal hidden meat through ShowMeat, and an area's
 * activation plays its reactions on a body that still lives.
 */
#include "characters/ShotTargetRegistry.h"
#include "characters/WeaponCartridge.h"
#include "characters/ZombieInHome.h"
#include "gore/areas/AreaDamage.h"
#include "gore/splicing/DestroyBodyJoints.h"
#include "gore/splicing/DestroyJoint.h"
#include "gore/splicing/SpliceBody.h"
#include "gore/sprites/DamageOfSprite.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

// What the body does when its damage areas' gore reports back: joints torn, limbs
// severed, the body cut in two, sprites damaged, an area's reaction played.

namespace dh {

void ZombieInHome::OnDestroyJoint(DestroyJoint&) {
    PlaySoundOneClip(RandomClip(soundsSliceJoints));
    Death();
}

void ZombieInHome::OnDestroyBodyJoints(DestroyBodyJoints& joints) {
    PlaySoundOneClip(RandomClip(soundsSliceJoints));
    const Rigidbody2D* limb = joints.body.Get();
    if (!limb) return;
    for (RigidbodyRender& part : ragdollRender) {
        if (part.body.Get() != limb) continue;
        // Death passes this body's transform for both arguments; a severed limb gets the body's
        // parent as the second. One entry matches the limb, so the search ends here.
        part.Enable(&GetTransform(), GetTransform().Parent());
        break;
    }
    for (MuscleTimeReflex& reflex : reflexMuscles)
        if (reflex.body.Get() == limb) reflex.Destroy();
}

void ZombieInHome::DeathOfSeveredLimb(DestroyBodyJoints&) { Death(); }

void ZombieInHome::OnSpliceBody(SpliceBody& splice) {
    PlaySoundOneClip(RandomClip(soundsSliceJoints));
    Death();
    Rigidbody2D* lower = splice.newBody.Get();
    SpriteRenderer* lowerRender = splice.newRenderBody.Get();
    if (lower && lowerRender) {
        // The new lower half joins the part lists, so the rest check waits for it too and Bake
        // destroys it with the others.
        rigidbodies.emplace_back(lower);
        spritesRigidbodies.emplace_back(lowerRender);
        ragdollRender.emplace_back(*lower, *lowerRender, GetTransform(), floor);
    }
    collidersBody.clear();
    ShotTargetRegistry::UpdateEntityTriggers(*this);
}

void ZombieInHome::OnDamageSprite(DamageOfSprite& damage) {
    PlaySoundOneClip(RandomClip(soundsSliceJoints));
    if (damage.list.size() < 2) return;
    for (const Ref<SpriteRenderer>& r : damage.list) {
        // The first missing sprite ends the walk, so sprites listed after it show no meat.
        if (!r) break;
        ShowMeat(r->GetTransform());
    }
}

void ZombieInHome::OnStateAreaActivation(AreaDamage& area) {
    if (isDead) return;
    Animator* machine = animator.Get();
    if (!machine) return;
    machine->SetTrigger("pain");
    for (const AnimationAreaDamage& entry : playAnimationArea)
        if (area.EventExists(entry.state)) entry.PlayState(*this);
}

// Reveals at most one inactive sprite directly under the node per call. A destroyed entry means
// the cached list is out of date, so it is rebuilt from the children and searched once more; when
// nothing matches in a sound list, the call simply returns.
void ZombieInHome::ShowMeat(const Transform& node) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool stale = false;
        for (const Ref<SpriteRenderer>& entry : spritesMeat) {
            SpriteRenderer* meat = entry.Get();
            if (!meat) {
                stale = true;
                break;
            }
            GameObject& object = meat->GetGameObject();
            if (!object.ActiveSelf() && object.GetTransform().Parent() == &node) {
                object.SetActive(true);
                return;
            }
        }
        if (!stale) return;
        spritesMeat.clear();
        for (SpriteRenderer* r : GetGameObject().GetComponentsInChildren<SpriteRenderer>(true))
            spritesMeat.emplace_back(r);
    }
}

}  // namespace dh
