#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "characters/IZombieTarget.h"
#include "platform/core/Behaviour.h"
#include "platform/core/CallbackList.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Vector.h"
#include "player/DisguisedFloat.h"
#include "player/WeaponAxe.h"

namespace dh {

class Animator;
class AreaDamage;
class AudioClip;
class AudioSource;
class Button;
class Canvas;
class GameObject;
class PlayerMove;
class RectTransform;
class Text;
class TouchButton;
class WeaponHands;
struct PointerEventData;

// The player's character: holds the main and backup weapon, aims the arm at the touch,
// feeds the trigger, applies recoil and the weapon's animations to arm, head and torso,
// takes the zombies' strikes and regenerates, dies once, and turns bullet contacts on
// zombies into score and money. Weapons, magazines and health cross scene loads in statics.
class Player final : public Behaviour, public IZombieTarget {
public:
    using ListenerDeath = std::function<void()>;

    static constexpr int NONE = -1;
    // Set by the game mode; one listener, replaced rather than added to.
    static ListenerDeath& ListenersDeath();
    static bool& GodMode();
    static std::string& IdLastWeapon();
    static std::string& IdLastWeaponMain();
    static std::string& IdLastWeaponBackup();
    static int& MagazinMain();
    static int& MagazinBackup();
    // Health for the next scene; 0 starts it with full health.
    static int& CurrentHealth();
    static Ref<Player>& OnStage();

    std::vector<Ref<WeaponHands>> weapons;
    std::vector<WeaponAxe> rotateBodyShot;
    Ref<WeaponHands> mainWeapon;
    Ref<WeaponHands> backupWeapon;
    bool clearOtherWeapon = true;
    Ref<Transform> head;
    Ref<Transform> body;
    int health = 6;
    int recoveryHealth = 0;
    float speedHealth = 0.0f;
    float timeRecoveryHealth = 2.0f;
    Ref<PlayerMove> mover;
    Ref<AudioClip> soundDamage;
    Ref<AudioClip> soundDeath;
    Ref<AudioClip> soundEathDeath;
    Ref<Text> textScores;
    Ref<Text> textMoney;
    Ref<RectTransform> displayHealth;
    Ref<TouchButton> buttonAimShot;
    Ref<Button> buttonMainWeapon;
    Ref<Button> buttonAddonWeapon;
    Ref<Button> buttonReload;
    // Shown by an interaction area while the player stands in it.
    Ref<Button> buttonUse;
    Callback death;
    Ref<AudioSource> sound;
    bool isDead = false;
    Ref<Animator> animator;
    float angleMouse = 8.0f;
    Vector3 targetPoint{0.98f, 0.17f, 0.0f};
    float distToAim = 0.0f;
    Ref<Canvas> canvas;
    Ref<AreaDamage> areaEathDeath;
    float angle = 0.0f;

    static void Reflect(TypeBuilder<Player>& t);

    // Money earned by hits in this scene, and the score; the game mode reads both at the end.
    float moneyHits() const { return money.Get(); }
    float scores() const { return score.Get(); }

    void TriggerShot(bool keyDown);
    void TriggerShotTrue() { TriggerShot(true); }
    void TriggerShotFalse() { TriggerShot(false); }
    void ReloadWeapon();
    void SelectWeapon(WeaponHands& weapon);
    void SelectWeapon(const std::string& id);
    void SelectWeapon(const std::string& idMain, const std::string& idBackup);
    void SwitchWeapon();
    void TakeMainWeapon();
    void TakeAdditWeapon();
    void AimTarget(float angleTarget);
    // Aims at the pointer; without one, 45 degrees up.
    void AimToPoint(const PointerEventData* touch);
    // Aims at a point on the screen, in pixels.
    void AimToScreenPoint(Vector2 screenPosition);
    // Aims at an angle above the horizon (keys and sticks), within the aim's limits.
    void AimAtAngle(float degrees);
    // Where on the screen the aim points, `distance` units out from the shoulder; none
    // without a weapon or a camera.
    std::optional<Vector2> AimPointOnScreen(float distance) const;

    // IZombieTarget
    Transform& TargetTransform() const override { return GetTransform(); }
    bool IsDead() const override { return isDead; }
    void StrikeZombie() override;
    void ZombieBeginEath() override;
    float AddScoresHits(const GameObject& objectHit, float scaleScoresBullet, float maxScores, float scale) override;

    void OnStartMove();
    void OnBeginStrikeLeg();
    void OnStrikeLegComplete();
    void OnActiveArea(Object* area);
    void OnInactiveArea(Object* area);
    void OnScreenPlayExit(const std::string& name);
    // A scene exit that was refused: what the exit fade stopped runs again.
    void CancelScreenExit();
    void WeaponEnable(bool value);
    void EffectSelectWeapon();
    void UpdateIndicatorHealth();
    void PlaySound(AudioClip* clip);
    void Death();
    // The carried weapons and magazines are forgotten.
    static void ResetWeapon();

    bool IsSwitchingWeapon() const { return timerSwitchWeapon < 1.0f; }
    WeaponHands* CurrentWeapon() const;
    // Health at the start of the scene, what the health bar measures against.
    int StartHealth() const { return startHealth; }
    // The aiming area is up: not hidden by a weapon raise or a kick.
    bool AimAreaShown() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void FindWeapons();
    WeaponHands* FindWeapon(const std::string& id) const;
    // The store's choice, or the template's weapon with a warning when the id is unknown.
    void ChooseStoreWeapons();
    void RestoreMagazine(WeaponHands* weapon, const std::string& idLast, int& magazine);
    void BindControls();
    void FollowReload(WeaponHands& weapon);
    void UpdateSwitchTween();
    void StartTorsoSwing(float angleBody);
    void SetBodyAngle(float degrees);
    void SetHeadAngle(float degrees);
    void SetArmAngle(float degrees);
    void ShowTexts();

    // Working state of the aim, the weapon switch, the recoil and the health display.
    Ref<WeaponHands> currentWeapon;
    float startAngleHead = 0.0f;
    int startHealth = 0;
    float angleStrikeAxe = 0.0f;
    float angleDistStrike = 0.0f;
    float timerSwitchWeapon = 1.0f;
    float timeScaleSwitch = 0.0f;
    float startAngleSwitch = 0.0f;
    float targetAngleSwitch = 0.0f;
    int oldHealth = -123;
    bool triggerShotWeapon = false;
    float recoil = 0.0f;
    float precnet = 0.0f;
    float addedScore = 0.0f;
    int weaponSwitch = 0;
    float lastScale = 1.0f;
    DisguisedFloat money;
    DisguisedFloat score;
    bool aimShown = true;
    std::vector<Ref<Behaviour>> stoppedForExit;
};

// What the player carries into the next scene, and the player on stage.
struct PlayerCarry {
    Player::ListenerDeath listenersDeath;
    bool godMode = false;
    std::string idLastWeapon;
    std::string idLastWeaponMain;
    std::string idLastWeaponBackup;
    int magazinMain = Player::NONE;
    int magazinBackup = Player::NONE;
    int currentHealth = 0;
    Ref<Player> onStage;
};

}  // namespace dh
