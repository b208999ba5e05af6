#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/AnimationColliderTrigger.h"
#include "characters/Entity.h"
#include "characters/EntityBehaviour.h"
#include "characters/ISpawnedZombie.h"
#include "gore/areas/AnimationAreaDamage.h"
#include "gore/areas/IAnimationAreaZombie.h"
#include "gore/areas/PartBodyDamage.h"
#include "gore/splicing/MuscleJointLimits.h"
#include "gore/splicing/MuscleTimeReflex.h"
#include "gore/splicing/RigidbodyRender.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Color.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

namespace dh {

class Animator;
class AnimatorController;
class AudioClip;
class AudioSource;
class DamageOfSprite;
class DestroyBodyJoints;
class DestroyJoint;
class HingeJoint2D;
class IZombieListener;
class Material;
class PhysicsMaterial2D;
class Rigidbody2D;
class SpliceBody;
class SpriteRenderer;
class Transform;
class ZombieCharacteristic;
struct ZombieBodies;

// The body of a zombie (and of a person to be saved): animated sprites with trigger hit
// colliders while it lives, a ragdoll of hinged rigid bodies once it dies, plain sprites
// once the corpse rests. It scores, hurts, holes, pushes and flinches on bullet contacts,
// answers its damage areas' gore, keeps the newest corpses, and runs the player's kick.
// Its decisions belong to the behaviour its characteristic hands it.
class ZombieInHome : public Entity, public IAnimationAreaZombie, public ISpawnedZombie {
public:
    enum class ModeMove { Default = 0, StandBreakLeg = 1 };
    using PlayerStrikeListener = Delegate<void()>;

    static constexpr float distStrikePlayer = 3.5f;
    static constexpr float minDeltaTime = 0.05f;
    static constexpr float distStrikeZombie = 3.0f;
    static constexpr int ragdollEffects = 5;

    // Every zombie of the scene, re-read whenever one is made or destroyed.
    static const std::vector<Ref<ZombieInHome>>& entities();
    // The corpses kept, newest first; empty slots are null.
    static const std::vector<Ref<ZombieInHome>>& ragdolls();
    static int maxRagdolls();
    // Forgets the corpses kept so far (they stay in the scene); below 1 keeps one.
    static void SetMaxRagdolls(int value);

    static void Reflect(TypeBuilder<ZombieInHome>& t);

    // The walking pace a scene may give a zombie, as a factor of the authored one; ten times
    // is already a blur, and the animator's clock has to keep up with it.
    static constexpr float maxScaleSpeedMove = 10.0f;

    // Scene data.
    Ref<ZombieCharacteristic> character;
    float damageStrike = 1.0f;
    Ref<PhysicsMaterial2D> materialBody;
    float scaleSpeedMove = 1.0f;
    float speedMove = 0.0f;
    Color colorBody = Color::White();
    Color colorLegs = Color::White();
    std::vector<Ref<SpriteRenderer>> spritesOfBody;
    std::vector<Ref<SpriteRenderer>> spritesOfLegs;
    float floor = 0.0f;
    std::vector<Ref<HingeJoint2D>> muscleJoints;
    Ref<Transform> body;
    float timerBullet = 5.0f;
    Ref<AnimatorController> controllerBreakLegs;
    std::vector<Ref<AudioClip>> soundsRage;
    std::vector<Ref<AudioClip>> soundsPain;
    std::vector<Ref<AudioClip>> soundsDie;
    std::vector<Ref<AudioClip>> soundsSliceJoints;
    std::vector<PartBodyDamage> triggetHealth;
    std::vector<AnimationColliderTrigger> animationTriggers;
    std::vector<Ref<Collider2D>> triggersBreakLegs;
    std::vector<AnimationAreaDamage> playAnimationArea;
    float maxScores = 40.0f;

    // Run time.
    Vector3 currentSpeed{};
    Ref<Animator> animator;
    AnimatorStateInfo stateAnimator;
    Ref<AudioSource> sound;
    Vector3 startPositionBody{};
    float angleBodyBullet = 0.0f;
    float angleBodyTimer = 0.0f;
    int angleBodyState = 123;
    std::vector<Ref<SpriteRenderer>> spritesMeat;
    std::vector<RigidbodyRender> ragdollRender;
    std::vector<Ref<Joint2D>> ragdollJoints;
    std::vector<MuscleJointLimits> limitsMuscles;
    std::vector<MuscleTimeReflex> reflexMuscles;
    ModeMove modeMove = ModeMove::Default;
    std::unique_ptr<EntityBehaviour> entityBehaviour;
    Ref<IZombieListener> eventListener;
    Vector2 force{};
    bool rageIsPlayed = false;

    // Switches the hit colliders of the pose drawn now.
    void OnSwitchTriggers(bool value) override;

    void Death() override;

    // ISpawnedZombie: the spawner that copied this body hears of it and dresses it.
    void OnSpawned(IZombieListener& listener, float scaleSpeed, DataAsset* kind) override;

    // Movement and animation, called by the behaviour, area reactions and clip events.
    void StartMove(float speed);
    void SetScaleSpeed(float value);
    void AddScaleSpeed();
    void Stand();
    void SwitchMoveLame() override;
    void SwitchMoveBreakLeg() override;
    void SwitchBreakLeg(const std::string& state) override;
    bool IsStand() const;
    void AnimatorPlay(const std::string& state) override;
    void AnimatorPlayStand(const std::string& state) override;
    void AnimatorPlayInMove(const std::string& state) override;
    void AnimatorCrossFade(const std::string& state);
    void AttackStrike();
    void PlayerEventEath();
    void DamageFromArea(int damage);
    void BreakHingeJoint(HingeJoint2D* joint);
    void PlaySoundRage();
    void PlaySoundPain();

    // Rest checks: the no-argument form is run by name.
    void DisableRagdollPhysic();
    void DisableRagdollPhysic(float delay);
    bool IsBaked() const { return baked; }

    // Gore reports of the damage areas.
    void OnDestroyJoint(DestroyJoint& joint);
    void OnDestroyBodyJoints(DestroyBodyJoints& joints);
    void OnSpliceBody(SpliceBody& splice);
    void OnDamageSprite(DamageOfSprite& damage);
    void OnStateAreaActivation(AreaDamage& area);
    // People to be saved die of a severed limb.
    void DeathOfSeveredLimb(DestroyBodyJoints& joints);

    // Shows the next hidden meat sprite under `node`.
    void ShowMeat(const Transform& node);

    void PlaySound(AudioClip* clip);
    void PlaySoundOnce(AudioClip* clip);
    void PlaySoundOneClip(AudioClip* clip);

    // The player's kick: living zombies in an attack first, then any, then corpses.
    static bool PlayerStrike(const Transform& player, int numHits, const PlayerStrikeListener& onHit);
    // Lower bodies are drawn in front.
    static void UpdateSortingOrder();
    static bool EnableRagdollEffects();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // A bullet contact: score, areas and health, then holes and meat, the push of a
    // corpse, pain and flinch.
    bool TakeHit(const HitBullet& hitBullet, const Collider2D& contact) override;
    float NearbyRadius() const override { return maxNearbyRadius; }
    bool MarksPart(const GameObject& contact, const GameObject& near) const override;
    void OnHolePunched(SpriteRenderer& sprite) override;
    void PushParts(const HitBullet& hitBullet, Vector2 point, int found) override;
    void AfterHit(const HitBullet& hitBullet, const Collider2D& contact, bool hurts) override;

private:
    // What the bodies of the running world share.
    static ZombieBodies& Bodies();

    static void ReadEntities(const ZombieInHome* leaving);
    static AudioClip* RandomClip(const std::vector<Ref<AudioClip>>& clips);
    static bool Upright(const Transform& node, float degrees);
    void ScoreContact(const Collider2D& contact, const HitBullet& hitBullet);
    void Bake();
    bool IsResting() const;
    bool TorsoWithin(float degrees) const;
    void PoseRagdoll();

    bool baked = false;
    // The shot's triggers are on and the ragdoll has not yet taken the pose drawn now.
    bool poseDue = false;
};

}  // namespace dh
