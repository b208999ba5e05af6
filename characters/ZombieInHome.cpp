#include "characters/ZombieInHome.h"

#include <algorithm>
#include <cmath>

#include "characters/HitBullet.h"
#include "characters/IZombieListener.h"
#include "characters/TestDummy.h"
#include "characters/WeaponCartridge.h"
#include "characters/ZombieCharacteristic.h"
#include "characters/ZombieTargets.h"
#include "gore/splicing/DestroyBodyJoints.h"
#include "gore/splicing/DestroyJoint.h"
#include "gore/splicing/SpliceBody.h"
#include "gore/sprites/DamageOfSprite.h"
#include "gore/sprites/DamageSetting.h"
#include "gore/sprites/SpriteHoles.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Material.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

std::vector<Ref<ZombieInHome>> ZombieInHome::ragdolls(6);
std::vector<Ref<ZombieInHome>> ZombieInHome::entities;
std::string ZombieInHome::lastPlaySound;

namespace {

constexpr const char* disableRagdollPhysic = "DisableRagdollPhysic";
constexpr const char* addScaleSpeed = "AddScaleSpeed";

// Scratch of UpdateSortingOrder, kept so that sorting allocates only when bodies appear.
std::vector<SortingGroup*> listSortGroup;
std::vector<float> sortHeights;

bool Upright(const Transform& node, float degrees) {
    return std::fabs(Mathf::DeltaAngle(node.Rotation(), 0.0f)) < degrees;
}

}  // namespace

int ZombieInHome::maxRagdolls() { return static_cast<int>(ragdolls.size()); }

void ZombieInHome::SetMaxRagdolls(int value) {
    // No slot at all would destroy every corpse the moment it falls and leave the list
    // unusable; one slot keeps the newest corpse.
    ragdolls.assign(static_cast<std::size_t>(std::max(1, value)), Ref<ZombieInHome>());
}

void ZombieInHome::ResetStatics() {
    ragdolls.assign(6, Ref<ZombieInHome>());
    entities.clear();
    lastPlaySound.clear();
    listSortGroup.clear();
}

void ZombieInHome::Reflect(TypeBuilder<ZombieInHome>& t) {
    t.Field("character", &ZombieInHome::character)
        .Field("damageStrike", &ZombieInHome::damageStrike)
        .Field("materialBody", &ZombieInHome::materialBody)
        .Field("scaleSpeedMove", &ZombieInHome::scaleSpeedMove, Within<float>{0.0f, maxScaleSpeedMove})
        .Field("colorBody", &ZombieInHome::colorBody)
        .Field("colorLegs", &ZombieInHome::colorLegs)
        .Field("spritesOfBody", &ZombieInHome::spritesOfBody)
        .Field("spritesOfLegs", &ZombieInHome::spritesOfLegs)
        .Field("materialHolesSkin", &ZombieInHome::materialHolesSkin)
        .Field("floor", &ZombieInHome::floor)
        .Field("rigidbodies", &ZombieInHome::rigidbodies)
        .Field("spritesRigidbodies", &ZombieInHome::spritesRigidbodies)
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

// --- lifecycle -----------------------------------------------------------------------

void ZombieInHome::Awake() {
    if (DamageSetting::IsOn() && materialHolesSkin) SpriteHoles::TestMaterial(materialHolesSkin.Get());
    animator.Reset(GetComponent<Animator>());
    SetScaleSpeed(scaleSpeedMove);
    sound.Reset(GetComponent<AudioSource>());
    spritesMeat.clear();
    for (SpriteRenderer* r : GetGameObject().GetComponentsInChildren<SpriteRenderer>(true)) spritesMeat.emplace_back(r);
    if (Transform* torso = body.Get()) startPositionBody = torso->LocalPosition();
    ragdollRender.clear();
    const std::size_t parts = std::min(rigidbodies.size(), spritesRigidbodies.size());
    for (std::size_t i = 0; i < parts; ++i) {
        Rigidbody2D* part = rigidbodies[i].Get();
        SpriteRenderer* render = spritesRigidbodies[i].Get();
        if (!part || !render) {
            Log::Error("ZombieInHome " + GetGameObject().Path() + ": ragdoll part " + std::to_string(i) + " has no " +
                       (part ? "sprite" : "rigid body"));
            continue;
        }
        ragdollRender.emplace_back(*part, *render, GetTransform(), floor);
    }
    for (Joint2D* j : GetGameObject().GetComponentsInChildren<Joint2D>(true)) ragdollJoints.emplace_back(j);
    DisableRagdollPhysic();
    ReadEntities(nullptr);
}

void ZombieInHome::Start() {
    if (!body) Log::Error("ZombieInHome " + GetGameObject().Path() + ": no torso ('body') set");
    if (ZombieCharacteristic* kind = character.Get()) {
        kind->OnStartZombie(*this);
        entityBehaviour = kind->GetBehaviour(*this);
    } else {
        Log::Error("ZombieInHome " + GetGameObject().Path() + ": no characteristic");
        entityBehaviour = std::make_unique<EntityBehaviour>(this);
    }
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
        if (reacts) area->AddListener(AreaDamage::Listener::Of(*this, &ZombieInHome::OnStateAreaActivation));
    }
    UpdateSortingOrder();
    WeaponCartridge::AddEntityTriggers(*this);
}

void ZombieInHome::Update() {
    if (entityBehaviour && !baked) entityBehaviour->OnUpdate();
}

void ZombieInHome::FixedUpdate() {
    if (!isDead) return;
    if (!limitsMuscles.empty() && !TorsoWithin(40.0f)) {
        for (const MuscleJointLimits& limits : limitsMuscles) limits.ResetLimits();
        limitsMuscles.clear();
    }
    for (MuscleTimeReflex& reflex : reflexMuscles) reflex.UpdateReflex(Time::fixedDeltaTime);
}

void ZombieInHome::LateUpdate() {
    for (RigidbodyRender& part : ragdollRender) part.Follow();
    if (angleBodyTimer == 0.0f) return;
    Transform* torso = body.Get();
    const Animator* machine = animator.Get();
    if (!isDead && torso && machine && machine->GetCurrentAnimatorStateInfo().fullPathHash == angleBodyState) {
        angleBodyTimer = std::max(0.0f, angleBodyTimer - Time::deltaTime);
        torso->SetLocalRotation(Mathf::Lerp(0.0f, angleBodyBullet, 4.0f * angleBodyTimer));
    } else {
        angleBodyTimer = 0.0f;
    }
}

void ZombieInHome::OnDestroy() {
    WeaponCartridge::RemoveEntityTriggers(*this);
    lastPlaySound.clear();
    entityBehaviour.reset();
    ReadEntities(this);
    if (IZombieListener* listener = eventListener.Get()) listener->OnZombieDestroy(*this);
}

void ZombieInHome::ReadEntities(const ZombieInHome* leaving) {
    entities.clear();
    if (!World::Exists()) return;
    for (ZombieInHome* z : FindObjectsOfType<ZombieInHome>(true))
        if (z != leaving && !z->IsDestroying()) entities.emplace_back(z);
}

// --- hits ----------------------------------------------------------------------------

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

    // Score and money: a spent budget ends the score, never the money.
    if (flesh) {
        bool counts = true;
        if (modeMove == ModeMove::StandBreakLeg)
            counts = std::none_of(triggersBreakLegs.begin(), triggersBreakLegs.end(),
                                  [contact](const Ref<Collider2D>& c) { return c.Get() == contact; });
        IZombieTarget* player = ZombieTargets::player.Get();
        if (counts && player) {
            const WeaponCartridge* cartridge = hitBullet.cartridge.Get();
            const float scaleBullet = cartridge ? cartridge->GetScaleScoresBullet() : 1.0f;
            maxScores = player->AddScoresHits(contact->GetGameObject(), scaleBullet, maxScores,
                                              IsDeadFrame() ? 0.5f : 1.0f);
        }
    }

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

void ZombieInHome::OnSpawned(IZombieListener& listener, float scaleSpeed, DataAsset* kind) {
    eventListener.Reset(&listener);
    SetScaleSpeed(scaleSpeed);
    if (auto* given = dynamic_cast<ZombieCharacteristic*>(kind)) character = given;
}

// --- death and rest ------------------------------------------------------------------

void ZombieInHome::Death() {
    if (isDead) return;
    Entity::Death();
    if (IZombieListener* listener = eventListener.Get()) listener->OnZombieDeath(*this);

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
        if (!playing || inPool(soundsPain) || inPool(soundsRage)) {
            source->Stop();
            source->clip.Reset(RandomClip(soundsDie));
            if (source->clip) source->Play();
            Log::Info("sound.Play (soundsDie)");
        }
    }

    triggetHealth.clear();
    StoreCorpse();

    if (entityBehaviour) entityBehaviour->OnDeath();
    if (Animator* machine = animator.Get()) {
        machine->SetEnabled(false);
        dh::Destroy(machine);
    }
    animator.Reset();
}

void ZombieInHome::StoreCorpse() {
    if (ragdolls.empty()) return;
    if (ZombieInHome* oldest = ragdolls.back().Get()) dh::Destroy(&oldest->GetGameObject());
    for (std::size_t i = ragdolls.size() - 1; i > 0; --i) ragdolls[i] = ragdolls[i - 1];
    ragdolls[0] = this;
}

bool ZombieInHome::EnableRagdollEffects() {
    if (Random::Value() > 0.8f) return false;
    int alive = 0;
    for (const Ref<ZombieInHome>& z : entities)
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

bool ZombieInHome::IsResting() const {
    if (TorsoWithin(45.0f)) return false;
    for (const Ref<Rigidbody2D>& part : rigidbodies) {
        const Rigidbody2D* rb = part.Get();
        if (!rb || !rb->IsSimulated()) continue;
        if (rb->AngularVelocity() > 5.0f || rb->Velocity().Length() > 0.1f) return false;
    }
    return true;
}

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
    rigidbodies.clear();
    muscleJoints.clear();
    ragdollRender.clear();
    limitsMuscles.clear();
    reflexMuscles.clear();
    SetEnabled(false);
    UpdateSortingOrder();
}

// --- movement and animation ------------------------------------------------------------

void ZombieInHome::StartMove(float speed) { speedMove = speed; }

void ZombieInHome::SetScaleSpeed(float value) {
    scaleSpeedMove = Mathf::FloorTo(value, 2);
    if (isDead) return;
    if (Animator* machine = animator.Get()) machine->SetFloat("speedMove", scaleSpeedMove);
}

void ZombieInHome::AddScaleSpeed() { SetScaleSpeed(Mathf::Lerp(scaleSpeedMove, 1.6f, Random::Range(0.5f, 1.0f))); }

void ZombieInHome::Stand() {
    if (isDead) return;
    if (Animator* machine = animator.Get()) machine->SetBool("move", false);
}

void ZombieInHome::SwitchMoveLame() {
    if (isDead) return;
    if (Animator* machine = animator.Get()) machine->SetBool("lame", true);
}

void ZombieInHome::SwitchMoveBreakLeg() {
    if (isDead) return;
    if (Animator* machine = animator.Get()) machine->SetBool("breakLeg", true);
}

void ZombieInHome::SwitchBreakLeg(const std::string& state) {
    if (isDead || modeMove == ModeMove::StandBreakLeg) return;
    if (Animator* machine = animator.Get()) {
        machine->SetController(controllerBreakLegs.Get());
        machine->SetFloat("speedMove", scaleSpeedMove);
        machine->Play(state, 0, 0.0f);
    }
    modeMove = ModeMove::StandBreakLeg;
    if (IZombieListener* listener = eventListener.Get()) listener->OnSwitchStandBreakLeg(*this);
}

bool ZombieInHome::IsStand() const {
    if (modeMove == ModeMove::StandBreakLeg) return true;
    const Transform* torso = body.Get();
    return torso && (torso->LocalPosition() - startPositionBody).Length() < 0.5f;
}

void ZombieInHome::AnimatorPlay(const std::string& state) {
    if (isDead) return;
    Animator* machine = animator.Get();
    if (!machine) return;
    const AnimatorStateInfo current = machine->GetCurrentAnimatorStateInfo();
    if (current.IsName(state) && current.normalizedTime <= 0.5f) return;
    machine->Play(state);
}

void ZombieInHome::AnimatorPlayStand(const std::string& state) {
    if (IsStand()) AnimatorPlay(state);
}

void ZombieInHome::AnimatorPlayInMove(const std::string& state) {
    Animator* machine = animator.Get();
    if (speedMove <= 0.0f && !isDead && machine && machine->GetCurrentAnimatorStateInfo().IsTag("move")) {
        machine->Play(state);
        return;
    }
    if (ZombieTargets::barricade && IsStand()) AnimatorPlay(state);
}

void ZombieInHome::AnimatorCrossFade(const std::string& state) {
    if (isDead) return;
    Animator* machine = animator.Get();
    if (!machine || machine->GetCurrentAnimatorStateInfo().IsName(state)) return;
    machine->CrossFade(state, 0.2f);
}

void ZombieInHome::AttackStrike() {
    if (entityBehaviour) entityBehaviour->OnAttack();
}

void ZombieInHome::PlayerEventEath() {
    if (IZombieTarget* player = ZombieTargets::player.Get()) player->ZombieBeginEath();
}

void ZombieInHome::DamageFromArea(int damage) { health = HealthDamage(static_cast<float>(damage), health); }

void ZombieInHome::BreakHingeJoint(HingeJoint2D* joint) {
    Death();
    if (!joint) return;
    JointAngleLimits2D limits = joint->Limits();
    const float lower = limits.min - static_cast<float>(Random::Range(30, 40));
    const float upper = limits.max + static_cast<float>(Random::Range(15, 40));
    if (lower > -360.0f && upper < 540.0f) {
        limits.min = lower;
        limits.max = upper;
        joint->SetLimits(limits);
    }
}

// --- gore ------------------------------------------------------------------------------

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
        rigidbodies.emplace_back(lower);
        spritesRigidbodies.emplace_back(lowerRender);
        ragdollRender.emplace_back(*lower, *lowerRender, GetTransform(), floor);
    }
    collidersBody.clear();
    WeaponCartridge::UpdateEntityTriggers(*this);
}

void ZombieInHome::OnDamageSprite(DamageOfSprite& damage) {
    PlaySoundOneClip(RandomClip(soundsSliceJoints));
    if (damage.list.size() < 2) return;
    for (const Ref<SpriteRenderer>& r : damage.list) {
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

// --- sounds ----------------------------------------------------------------------------

AudioClip* ZombieInHome::RandomClip(const std::vector<Ref<AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))].Get();
}

void ZombieInHome::PlaySoundRage() {
    if (rageIsPlayed || soundsRage.empty()) return;
    PlaySoundOneClip(RandomClip(soundsRage));
    rageIsPlayed = true;
}

void ZombieInHome::PlaySoundPain() { PlaySound(RandomClip(soundsPain)); }

void ZombieInHome::PlaySound(AudioClip* clip) {
    if (AudioListener::Pause() || !clip || isDead) return;
    AudioSource* source = sound.Get();
    if (!source || !source->IsEnabled() || source->IsPlaying()) return;
    source->Stop();
    source->clip.Reset(clip);
    source->Play();
}

void ZombieInHome::PlaySoundOnce(AudioClip* clip) {
    if (AudioListener::Pause() || !clip || lastPlaySound == clip->Name()) return;
    AudioSource* source = sound.Get();
    if (!source || !source->IsEnabled()) return;
    source->PlayOneShot(clip);
    lastPlaySound = clip->Name();
}

void ZombieInHome::PlaySoundOneClip(AudioClip* clip) {
    if (AudioListener::Pause() || !clip || lastPlaySound == clip->Name()) return;
    if (AudioSource* source = sound.Get()) source->PlayOneShot(clip);
    lastPlaySound = clip->Name();
}

// --- the kick and the drawing order ------------------------------------------------------

bool ZombieInHome::PlayerStrike(const Transform& player, int numHits, const PlayerStrikeListener& onHit) {
    for (const char* tag : {"attack", ""}) {
        for (const Ref<ZombieInHome>& entry : entities) {
            if (numHits <= 0) break;
            ZombieInHome* z = entry.Get();
            if (!z || !z->entityBehaviour || !z->entityBehaviour->OnPlayerStrike(tag)) continue;
            if (onHit) onHit();
            --numHits;
        }
    }
    const bool allUsed = numHits <= 0;
    // Kicks knock practice dummies down too, with what is left of the kick.
    if (numHits > 0 && TestDummy::PlayerStrike(player, numHits) && onHit) onHit();

    int k = numHits;
    const Vector2 at = player.Position().XY();
    for (const Ref<ZombieInHome>& entry : ragdolls) {
        ZombieInHome* corpse = entry.Get();
        if (!corpse) break;
        const Transform* torso = corpse->body.Get();
        if (!torso || std::fabs(torso->Position().x - at.x) > distStrikePlayer) continue;
        Rigidbody2D* bodyMax = nullptr;
        for (const Ref<Rigidbody2D>& part : corpse->rigidbodies) {
            Rigidbody2D* rb = part.Get();
            if (rb && rb->IsSimulated() && (!bodyMax || rb->Mass() > bodyMax->Mass())) bodyMax = rb;
        }
        if (!bodyMax || !Upright(bodyMax->GetTransform(), 45.0f)) continue;
        if (std::fabs(bodyMax->WorldCenterOfMass().x - at.x) > distStrikePlayer) continue;
        corpse->DisableRagdollPhysic(5.0f);
        bodyMax->AddForce({5.0f, 3.0f}, ForceMode2D::Impulse);
        --k;
        if (onHit) onHit();
        if (k < 0) break;
    }
    return allUsed;
}

void ZombieInHome::UpdateSortingOrder() {
    if (!World::Exists()) return;
    SortingGroup::InWorld(listSortGroup);
    sortHeights.resize(listSortGroup.size());
    for (std::size_t i = 0; i < listSortGroup.size(); ++i)
        sortHeights[i] = listSortGroup[i]->GetTransform().Position().y;
    for (std::size_t i = 0; i < listSortGroup.size(); ++i) {
        int higher = 0;
        for (const float y : sortHeights)
            if (y > sortHeights[i]) ++higher;
        listSortGroup[i]->sortingOrder = 1 + higher;
    }
    listSortGroup.clear();
}

}  // namespace dh
