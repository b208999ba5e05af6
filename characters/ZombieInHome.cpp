/*
 * Carries a zombie body from loading to destruction. Awake gathers its parts and switches the
 * ragdoll physics off, Start takes looks and decisions from the characteristic and subscribes to
 * the damage areas, and the update calls divide the work: decisions in Update, the muscles of a
 * dead body in FixedUpdate, sprites and the bullet flinch in LateUpdate. The list of bodies, the
 * corpses and the drawing order are shared through the world, so Awake and OnDestroy each rebuild
 * the list.
 */
#include "characters/ZombieInHome.h"

#include <algorithm>

#include "characters/IZombieListener.h"
#include "characters/ShotTargetRegistry.h"
#include "characters/WeaponCartridge.h"
#include "characters/ZombieBodies.h"
#include "characters/ZombieCharacteristic.h"
#include "gore/splicing/DestroyBodyJoints.h"
#include "gore/splicing/DestroyJoint.h"
#include "gore/splicing/SpliceBody.h"
#include "gore/sprites/DamageOfSprite.h"
#include "gore/sprites/DamageSetting.h"
#include "gore/sprites/SpriteHoles.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

// The body's lifecycle and its scene data; the other jobs live in ZombieInHome*.cpp:
// hits, scoring, death and rest, gore reports, movement, sounds and the kick.

namespace dh {

ZombieBodies& ZombieInHome::Bodies() { return WorldState<ZombieBodies>(); }

const std::vector<Ref<ZombieInHome>>& ZombieInHome::entities() { return Bodies().entities; }

const std::vector<Ref<ZombieInHome>>& ZombieInHome::ragdolls() { return Bodies().ragdolls.Slots(); }

int ZombieInHome::maxRagdolls() { return Bodies().ragdolls.Size(); }

void ZombieInHome::SetMaxRagdolls(int value) { Bodies().ragdolls.Resize(value); }

void ZombieInHome::UpdateSortingOrder() {
    // The shared state belongs to a world, so without one there is nothing to sort.
    if (World::Exists()) Bodies().sorting.Apply();
}

// The method strings are the names by which calls such as Invoke("AddScaleSpeed") refer to them,
// so renaming one here breaks such a call without a compile error. The cast on
// DisableRagdollPhysic picks the overload without arguments.
void ZombieInHome::Reflect(TypeBuilder<ZombieInHome>& t) {
    t.Field("character", &ZombieInHome::character)
        .Field("damageStrike", &ZombieInHome::damageStrike)
        .Field("materialBody", &ZombieInHome::materialBody)
        .Field("scaleSpeedMove", &ZombieInHome::scaleSpeedMove, Within<float>{0.0f, maxScaleSpeedMove})
        .Field("colorBody", &ZombieInHome::colorBody)
        .Field("colorLegs", &ZombieInHome::colorLegs)
        .Field("spritesOfBody", &ZombieInHome::spritesOfBody)
        .Field("spritesOfLegs", &ZombieInHome::spritesOfLegs)
        .Field("floor", &ZombieInHome::floor)
        .Field("muscleJoints", &ZombieInHome::muscleJoints)
        .Field("body", &ZombieInHome::body)
        .Field("timerBullet", &ZombieInHome::timerBullet)
        .Field("controllerBreakLegs", &ZombieInHome::controllerBreakLegs)
        .Field("soundsRage", &ZombieInHome::soundsRage)
        .Field("soundsPain", &ZombieInHome::soundsPain)
        .Field("soundsDie", &ZombieInHome::soundsDie)
        .Field("soundsSliceJoints", &ZombieInHome::soundsSliceJoints)
        .Field("triggetHealth", &ZombieInHome::triggetHealth)
        .Field("animationTriggers", &ZombieInHome::animationTriggers)
        .Field("triggersBreakLegs", &ZombieInHome::triggersBreakLegs)
        .Field("playAnimationArea", &ZombieInHome::playAnimationArea)
        .Field("maxScores", &ZombieInHome::maxScores)
        .Method("StartMove", &ZombieInHome::StartMove)
        .Method("SetScaleSpeed", &ZombieInHome::SetScaleSpeed)
        .Method("AddScaleSpeed", &ZombieInHome::AddScaleSpeed)
        .Method("Stand", &ZombieInHome::Stand)
        .Method("SwitchMoveLame", &ZombieInHome::SwitchMoveLame)
        .Method("SwitchMoveBreakLeg", &ZombieInHome::SwitchMoveBreakLeg)
        .Method("SwitchBreakLeg", &ZombieInHome::SwitchBreakLeg)
        .Method("AnimatorPlay", &ZombieInHome::AnimatorPlay)
        .Method("AnimatorPlayStand", &ZombieInHome::AnimatorPlayStand)
        .Method("AnimatorPlayInMove", &ZombieInHome::AnimatorPlayInMove)
        .Method("AnimatorCrossFade", &ZombieInHome::AnimatorCrossFade)
        .Method("AttackStrike", &ZombieInHome::AttackStrike)
        .Method("PlayerEventEath", &ZombieInHome::PlayerEventEath)
        .Method("DamageFromArea", &ZombieInHome::DamageFromArea)
        .Method("PlaySoundRage", &ZombieInHome::PlaySoundRage)
        .Method("PlaySoundPain", &ZombieInHome::PlaySoundPain)
        .Method("DisableRagdollPhysic", static_cast<void (ZombieInHome::*)()>(&ZombieInHome::DisableRagdollPhysic));
}

void ZombieInHome::Awake() {
    if (DamageSetting::IsOn() && materialHolesSkin) SpriteHoles::TestMaterial(materialHolesSkin.Get());
    animator.Reset(GetComponent<Animator>());
    SetScaleSpeed(scaleSpeedMove);
    sound.Reset(GetComponent<AudioSource>());
    spritesMeat.clear();
    for (SpriteRenderer* r : GetGameObject().GetComponentsInChildren<SpriteRenderer>(true)) spritesMeat.emplace_back(r);
    if (Transform* torso = body.Get()) startPositionBody = torso->LocalPosition();
    ragdollRender.clear();
    // Body i pairs with sprite i; entries beyond the end of the shorter list are left out.
    const std::size_t parts = std::min(rigidbodies.size(), spritesRigidbodies.size());
    for (std::size_t i = 0; i < parts; ++i) {
        Rigidbody2D* part = rigidbodies[i].Get();
        SpriteRenderer* render = spritesRigidbodies[i].Get();
        if (!part || !render) {
            Log::Error("ZombieInHome " + GetGameObject().Path() + ": ragdoll part " + std::to_string(i) + " has no " +
                       (part ? "sprite" : "rigid body"));
            // A part missing either half is skipped, so an index into ragdollRender need not match
            // one into rigidbodies.
            continue;
        }
        ragdollRender.emplace_back(*part, *render, GetTransform(), floor);
    }
    for (Joint2D* j : GetGameObject().GetComponentsInChildren<Joint2D>(true)) ragdollJoints.emplace_back(j);
    DisableRagdollPhysic();
    // Null means that nobody is leaving, so the rebuilt list takes in this body too.
    ReadEntities(nullptr);
}

void ZombieInHome::Start() {
    if (!body) Log::Error("ZombieInHome " + GetGameObject().Path() + ": no torso ('body') set");
    if (ZombieCharacteristic* kind = character.Get()) {
        kind->OnStartZombie(*this);
        entityBehaviour = kind->GetBehaviour(*this);
    } else {
        Log::Error("ZombieInHome " + GetGameObject().Path() + ": no characteristic");
        // A plain EntityBehaviour stands in, so that the body still has a behaviour to call.
        entityBehaviour = std::make_unique<EntityBehaviour>(this);
    }
    // A health of 3 gives 10 / 3 floored to 3.33; a part without health gets 0, which also avoids
    // dividing by zero.
    for (PartBodyDamage& part : triggetHealth)
        part.scaleDamage = part.health > 0.0f ? Mathf::FloorTo(10.0f / part.health, 2) : 0.0f;
    for (const Ref<AreaDamage>& entry : areas()) {
        AreaDamage* area = entry.Get();
        if (!area) continue;
        area->AddComponentListener(ComponentListener<DestroyJoint>::Of(*this, &ZombieInHome::OnDestroyJoint));
        area->AddComponentListener(ComponentListener<DestroyBodyJoints>::Of(*this, &ZombieInHome::OnDestroyBodyJoints));
        area->AddComponentListener(ComponentListener<SpliceBody>::Of(*this, &ZombieInHome::OnSpliceBody));
        area->AddComponentListener(ComponentListener<DamageOfSprite>::Of(*this, &ZombieInHome::OnDamageSprite));
        const bool reacts = std::any_of(playAnimationArea.begin(), playAnimationArea.end(),
                                        [area](const AnimationAreaDamage& a) { return area->EventExists(a.state); });
        // Areas with no event named in playAnimationArea are left without this listener, so they
        // never call OnStateAreaActivation.
        if (reacts) area->AddListener(AreaDamage::Listener::Of(*this, &ZombieInHome::OnStateAreaActivation));
    }
    UpdateSortingOrder();
    // Paired with RemoveEntityTriggers in OnDestroy; a change to one needs the same change to the
    // other.
    ShotTargetRegistry::AddEntityTriggers(*this);
}

void ZombieInHome::Update() {
    // A baked body makes no more decisions, and before Start there is no behaviour to ask.
    if (entityBehaviour && !baked) entityBehaviour->OnUpdate();
}

void ZombieInHome::FixedUpdate() {
    if (!isDead) return;
    // The limits are reset in the first physics step of a dead body in which TorsoWithin(40)
    // fails. Clearing the list then keeps later steps from repeating it.
    if (!limitsMuscles.empty() && !TorsoWithin(40.0f)) {
        for (const MuscleJointLimits& limits : limitsMuscles) limits.ResetLimits();
        limitsMuscles.clear();
    }
    for (MuscleTimeReflex& reflex : reflexMuscles) reflex.UpdateReflex(Time::fixedDeltaTime);
}

void ZombieInHome::LateUpdate() {
    for (RigidbodyRender& part : ragdollRender) part.Follow();
    // Comparing with exact zero works as the idle test because the countdown below is clamped to
    // 0.
    if (angleBodyTimer == 0.0f) return;
    Transform* torso = body.Get();
    const Animator* machine = animator.Get();
    if (!isDead && torso && machine && machine->GetCurrentAnimatorStateInfo().fullPathHash == angleBodyState) {
        angleBodyTimer = std::max(0.0f, angleBodyTimer - Time::deltaTime);
        // The flinch fades with the timer: an angle of 20 with 0.125 s left gives 10, and the last
        // frame writes 0.
        torso->SetLocalRotation(Mathf::Lerp(0.0f, angleBodyBullet, 4.0f * angleBodyTimer));
    } else {
        // Death or a change of animator state drops the rest of the flinch, which applies only to
        // the state stored in angleBodyState.
        angleBodyTimer = 0.0f;
    }
}

void ZombieInHome::OnDestroy() {
    ShotTargetRegistry::RemoveEntityTriggers(*this);
    Bodies().lastPlaySound.clear();
    entityBehaviour.reset();
    ReadEntities(this);
    // The listener is told last, so it finds this body already gone from the shared list.
    if (IZombieListener* listener = eventListener.Get()) listener->OnZombieDestroy(*this);
}

void ZombieInHome::ReadEntities(const ZombieInHome* leaving) {
    if (!World::Exists()) return;
    std::vector<Ref<ZombieInHome>>& all = Bodies().entities;
    // entities() hands out a reference to this very vector, so a loop over it must not create or
    // destroy zombies.
    all.clear();
    // The search can still find a body whose OnDestroy is running, so the leaving one is excluded
    // by hand. Inactive bodies are included.
    for (ZombieInHome* z : FindObjectsOfType<ZombieInHome>(true))
        if (z != leaving && !z->IsDestroying()) all.emplace_back(z);
}

void ZombieInHome::OnSpawned(IZombieListener& listener, float scaleSpeed, DataAsset* kind) {
    eventListener.Reset(&listener);
    SetScaleSpeed(scaleSpeed);
    // Has to happen before Start, which reads the character to dress the body and choose its
    // behaviour. A null or an asset of another type fails the cast and leaves the character as it
    // was.
    if (auto* given = dynamic_cast<ZombieCharacteristic*>(kind)) character = given;
}

}  // namespace dh
