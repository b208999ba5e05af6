/*
 * Runs the player in a level: weapons, aim, trigger, health, score and death. Awake finds the
 * weapons and restores their magazines, Start takes one in hand and binds the on-screen controls,
 * and OnDestroy writes weapons, magazines and health back to the world's PlayerCarry for the next
 * player. Aiming by pointer or key stores an angle in angleMouse and the trigger sets a flag;
 * LateUpdate then poses arm, head and torso and fires. While the aim is hidden, as in a weapon's
 * raise, or the weapon reloads, FollowReload takes over the arm.
 */
#include "player/Player.h"

#include <algorithm>
#include <cmath>

#include "animation/AnimatorCurve.h"
#include "characters/HitPartScore.h"
#include "characters/ZombieTargets.h"
#include "gore/areas/AreaDamage.h"
#include "gore/sprites/SpriteWithDamage.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerMove.h"
#include "player/TouchButton.h"
#include "player/TouchButtonPointer.h"
#include "run/RunSeams.h"
#include "weapons/WeaponHands.h"

namespace dh {

// These live in the world's state and not in a Player, because what OnDestroy of one player writes
// is read by Awake and Start of the next.
Player::ListenerDeath& Player::ListenersDeath() { return WorldState<PlayerCarry>().listenersDeath; }
bool& Player::GodMode() { return WorldState<PlayerCarry>().godMode; }
std::string& Player::IdLastWeapon() { return WorldState<PlayerCarry>().idLastWeapon; }
std::string& Player::IdLastWeaponMain() { return WorldState<PlayerCarry>().idLastWeaponMain; }
std::string& Player::IdLastWeaponBackup() { return WorldState<PlayerCarry>().idLastWeaponBackup; }
int& Player::MagazinMain() { return WorldState<PlayerCarry>().magazinMain; }
int& Player::MagazinBackup() { return WorldState<PlayerCarry>().magazinBackup; }
int& Player::CurrentHealth() { return WorldState<PlayerCarry>().currentHealth; }
Ref<Player>& Player::OnStage() { return WorldState<PlayerCarry>().onStage; }

namespace {

// The weapon's swing or raise starts below the shoulder.
constexpr float switchStartAngle = -80.0f;
constexpr float aimLimit = 45.0f;
constexpr float strikeSwing = 15.0f;
// A swing of the torso to its angle and back.
constexpr float swingSeconds = 0.4f;

void SetActive(Component* component, bool value) {
    if (component && component->GetGameObject().ActiveSelf() != value) component->GetGameObject().SetActive(value);
}

}  // namespace

void Player::Reflect(TypeBuilder<Player>& t) {
    t.Field("weapons", &Player::weapons)
        .Field("rotateBodyShot", &Player::rotateBodyShot)
        .Field("mainWeapon", &Player::mainWeapon)
        .Field("backupWeapon", &Player::backupWeapon)
        .Field("clearOtherWeapon", &Player::clearOtherWeapon)
        .Field("head", &Player::head)
        .Field("body", &Player::body)
        .Field("health", &Player::health)
        .Field("recoveryHealth", &Player::recoveryHealth)
        .Field("timeRecoveryHealth", &Player::timeRecoveryHealth)
        .Field("mover", &Player::mover)
        .Field("soundDamage", &Player::soundDamage)
        .Field("soundDeath", &Player::soundDeath)
        .Field("soundEathDeath", &Player::soundEathDeath)
        .Field("textScores", &Player::textScores)
        .Field("textMoney", &Player::textMoney)
        .Field("displayHealth", &Player::displayHealth)
        .Field("buttonAimShot", &Player::buttonAimShot)
        .Field("buttonMainWeapon", &Player::buttonMainWeapon)
        .Field("buttonAddonWeapon", &Player::buttonAddonWeapon)
        .Field("buttonReload", &Player::buttonReload)
        .Field("buttonUse", &Player::buttonUse)
        .Field("death", &Player::death)
        .Field("angleMouse", &Player::angleMouse)
        .Field("canvas", &Player::canvas)
        .Method("TriggerShotTrue", &Player::TriggerShotTrue)
        .Method("TriggerShotFalse", &Player::TriggerShotFalse)
        .Method("ReloadWeapon", &Player::ReloadWeapon)
        .Method("SwitchWeapon", &Player::SwitchWeapon)
        .Method("TakeMainWeapon", &Player::TakeMainWeapon)
        .Method("TakeAdditWeapon", &Player::TakeAdditWeapon)
        .Method("AimTarget", &Player::AimTarget)
        .Method("StrikeZombie", &Player::StrikeZombie)
        .Method("ZombieBeginEath", &Player::ZombieBeginEath)
        .Method("OnStartMove", &Player::OnStartMove)
        .Method("OnBeginStrikeLeg", &Player::OnBeginStrikeLeg)
        .Method("OnStrikeLegComplete", &Player::OnStrikeLegComplete)
        .Method("OnActiveArea", &Player::OnActiveArea)
        .Method("OnInactiveArea", &Player::OnInactiveArea)
        .Method("OnScreenPlayExit", &Player::OnScreenPlayExit)
        .Method("WeaponEnable", &Player::WeaponEnable)
        .Method("EffectSelectWeapon", &Player::EffectSelectWeapon)
        .Method("UpdateIndicatorHealth", &Player::UpdateIndicatorHealth)
        .Method("Death", &Player::Death);
}

WeaponHands* Player::CurrentWeapon() const { return currentWeapon.Get(); }

void Player::ResetWeapon() {
    IdLastWeapon().clear();
    IdLastWeaponMain().clear();
    IdLastWeaponBackup().clear();
    MagazinMain() = NONE;
    MagazinBackup() = NONE;
}

// Creation ---------------------------------------------------------------------------

void Player::Awake() {
    OnStage() = this;
    ZombieTargets::player = this;
    GameObject& self = GetGameObject();
    if (!canvas) canvas = self.GetComponentInChildren<Canvas>(true);
    if (!sound) sound = GetComponent<AudioSource>();
    if (!animator) animator = self.GetComponentInChildren<Animator>(true);
    areaEathDeath = self.GetComponentInChildren<AreaDamage>(true);
    // The list must be filled first: ChooseStoreWeapons looks up ids in it, and the magazines are
    // restored only once main and backup are settled.
    FindWeapons();
    ChooseStoreWeapons();
    RestoreMagazine(mainWeapon.Get(), IdLastWeaponMain(), MagazinMain());
    RestoreMagazine(backupWeapon.Get(), IdLastWeaponBackup(), MagazinBackup());
    if (clearOtherWeapon) {
        for (const Ref<WeaponHands>& weapon : weapons)
            if (weapon && weapon != mainWeapon.Get() && weapon != backupWeapon.Get()) weapon->DestroyWeapon();
        FindWeapons();
    }
}

void Player::FindWeapons() {
    weapons.clear();
    for (WeaponHands* weapon : GetGameObject().GetComponentsInChildren<WeaponHands>(true))
        if (!weapon->IsDestroying() && !weapon->GetGameObject().IsDestroying()) weapons.emplace_back(weapon);
}

WeaponHands* Player::FindWeapon(const std::string& id) const {
    for (const Ref<WeaponHands>& weapon : weapons)
        if (weapon && weapon->ID == id) return weapon.Get();
    return nullptr;
}

void Player::ChooseStoreWeapons() {
    const IRunWeaponStore* store = RunSeams::weaponStore.Get();
    if (!store || store->MainWeapon().empty()) return;
    const std::string idMain = store->MainWeapon();
    const std::string idBackup = store->BackupWeapon();
    if (WeaponHands* chosen = FindWeapon(idMain)) {
        mainWeapon = chosen;
    } else {
        Log::Warning("Player: no weapon '" + idMain + "' under the player; the default weapon is taken");
    }
    // An empty id means the run has no backup, so the designed one is dropped; an unknown id keeps
    // it.
    if (idBackup.empty()) {
        backupWeapon = nullptr;
    } else if (WeaponHands* chosen = FindWeapon(idBackup)) {
        backupWeapon = chosen;
    } else {
        Log::Warning("Player: no weapon '" + idBackup + "' under the player; the default backup weapon is taken");
    }
    // One weapon cannot fill both places: with a backup equal to the main, SwitchWeapon would only
    // change a weapon to itself.
    if (backupWeapon == mainWeapon.Get()) backupWeapon = nullptr;
}

void Player::RestoreMagazine(WeaponHands* weapon, const std::string& idLast, int& magazine) {
    // The count belongs to the weapon with that id; another weapon keeps its own magazine.
    if (!weapon || idLast != weapon->ID) return;
    // A count from an older or damaged run is clamped to what the magazine holds.
    weapon->SetMagazine(std::max(0, magazine));
    magazine = weapon->Magazine();
}

// First activation -------------------------------------------------------------------

void Player::Start() {
    // The weapon in hand when the last player was destroyed comes back first if it is the backup;
    // in any other case the main one is taken.
    if (backupWeapon && IdLastWeapon() == backupWeapon->ID) {
        TakeAdditWeapon();
    } else if (mainWeapon) {
        SelectWeapon(*mainWeapon);
    }
    if (head) startAngleHead = head->LocalRotation();
    // startHealth must be taken before the carried health is applied, because it is the full mark
    // for the bar and for the size of a hit. With 100 designed and 40 carried, startHealth is 100
    // and health 40; a carried 0 leaves the full 100.
    startHealth = health;
    if (CurrentHealth() > 0) health = Mathf::Clamp(CurrentHealth(), 0, health);
    UpdateIndicatorHealth();
    Log::Info("SpriteWithDamage.sprites.Length:" + std::to_string(SpriteWithDamage::sprites.size()));
    BindControls();
}

void Player::BindControls() {
    // The listeners hold a Ref and test it on every call, because a control may outlive the
    // player.
    const Ref<Player> self(this);
    if (TouchButton* area = buttonAimShot.Get()) {
        area->pointerDown.AddListener([self](const PointerEventData& data) {
            if (!self) return;
            // Aim first, so the angle is already the new one when the weapon hears of the press.
            self->AimToPoint(&data);
            self->TriggerShot(true);
        });
        area->drag.AddListener([self](const PointerEventData& data) {
            if (self) self->AimToPoint(&data);
        });
        area->pointerUp.AddListener([self](const PointerEventData&) {
            if (self) self->TriggerShot(false);
        });
    }
    auto bind = [&self](const Ref<Button>& button, void (Player::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (self) (self.Get()->*action)();
            });
    };
    // Both buttons toggle, since SelectWeapon shows only the one for the weapon not in hand.
    bind(buttonMainWeapon, &Player::SwitchWeapon);
    bind(buttonAddonWeapon, &Player::SwitchWeapon);
    bind(buttonReload, &Player::ReloadWeapon);
}

// Aiming and the trigger -------------------------------------------------------------

void Player::AimToPoint(const PointerEventData* touch) {
    if (!IsActiveAndEnabled() || !currentWeapon) return;
    if (!touch) {
        angleMouse = aimLimit;
        return;
    }
    AimToScreenPoint(touch->position);
}

void Player::AimToScreenPoint(Vector2 screenPosition) {
    WeaponHands* weapon = currentWeapon.Get();
    const Camera* camera = Camera::Main();
    if (!IsActiveAndEnabled() || !weapon || !camera) return;
    // Expects the weapon under an arm and the arm under a shoulder, and does nothing otherwise.
    // The point is measured in the shoulder's space, which does not turn with the arm, from the
    // arm's pivot raised by the bolt's height. An offset of (3, 3) gives 45 degrees; (1, 3) gives
    // about 72, cut to 45.
    const Transform* arm = weapon->GetTransform().Parent();
    const Transform* shoulder = arm ? arm->Parent() : nullptr;
    if (!shoulder) return;
    const Vector3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0f});
    Vector2 local = shoulder->InverseTransformPoint({world.x, world.y});
    local.x -= arm->LocalPosition().x;
    local.y -= arm->LocalPosition().y + weapon->bolt.y;
    distToAim = std::sqrt(local.x * local.x + local.y * local.y);
    angleMouse = Mathf::Clamp(std::atan2(local.y, local.x) * Mathf::Rad2Deg, -aimLimit, aimLimit);
}

void Player::AimAtAngle(float degrees) { angleMouse = Mathf::Clamp(degrees, -aimLimit, aimLimit); }

std::optional<Vector2> Player::AimPointOnScreen(float distance) const {
    const WeaponHands* weapon = currentWeapon.Get();
    const Camera* camera = Camera::Main();
    const Transform* arm = weapon ? weapon->GetTransform().Parent() : nullptr;
    const Transform* shoulder = arm ? arm->Parent() : nullptr;
    if (!shoulder || !camera) return std::nullopt;
    // The reverse of AimToScreenPoint: the point lies `distance` out from the same pivot and bolt
    // height, so a pointer placed there would give the same angle back.
    const float a = angleMouse * Mathf::Deg2Rad;
    const Vector2 local{arm->LocalPosition().x + std::cos(a) * distance,
                        arm->LocalPosition().y + weapon->bolt.y + std::sin(a) * distance};
    const Vector2 world = shoulder->TransformPoint(local);
    const Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return Vector2{screen.x, screen.y};
}

void Player::AimTarget(float angleTarget) {
    SetArmAngle(angleTarget);
    if (head) head->SetLocalRotation(angleTarget * 0.5f);
    targetPoint = {std::cos(angleTarget * Mathf::Deg2Rad), std::sin(angleTarget * Mathf::Deg2Rad), angleTarget};
    angleMouse = angleTarget;
}

void Player::TriggerShot(bool keyDown) {
    WeaponHands* weapon = currentWeapon.Get();
    if (!weapon) return;
    weapon->OnKeyShot(keyDown);
    // The magazine and the reload state are read after the weapon has heard of the key, so a
    // change made there counts. A press with an empty magazine or during a reload leaves the flag
    // off.
    triggerShotWeapon = keyDown && weapon->Magazine() >= 1 && !weapon->stateReload;
}

void Player::ReloadWeapon() {
    if (WeaponHands* weapon = currentWeapon.Get()) weapon->StartReload();
}

// Weapons ----------------------------------------------------------------------------

void Player::SelectWeapon(WeaponHands& weapon) {
    FindWeapons();
    for (const Ref<WeaponHands>& other : weapons) {
        // Compared by id, so a second weapon with the same id is left as it is. `carried` tells a
        // put-away weapon whether it is still main or backup.
        if (!other || other->ID == weapon.ID) continue;
        const bool carried = other == mainWeapon.Get() || other == backupWeapon.Get();
        other->OnSwitchWeapon(false, carried);
    }
    currentWeapon = &weapon;
    weapon.OnSwitchWeapon(true, false);
    const bool withBackup = static_cast<bool>(backupWeapon);
    // Each button stands for the weapon not in hand; without a backup both are hidden.
    SetActive(buttonMainWeapon.Get(), withBackup && currentWeapon != mainWeapon.Get());
    SetActive(buttonAddonWeapon.Get(), withBackup && currentWeapon != backupWeapon.Get());
    // weaponSwitch holds the instance id of the last weapon chosen; while it is still 0, on the
    // first choice, there is no raise.
    if (weaponSwitch != 0) EffectSelectWeapon();
    weaponSwitch = weapon.InstanceId();
}

void Player::SelectWeapon(const std::string& id) {
    FindWeapons();
    if (WeaponHands* weapon = FindWeapon(id)) SelectWeapon(*weapon);
}

void Player::SelectWeapon(const std::string& idMain, const std::string& idBackup) {
    FindWeapons();
    WeaponHands* chosenMain = FindWeapon(idMain);
    if (!chosenMain) {
        Log::Warning("Player: no weapon '" + idMain + "' under the player; the main weapon stays");
        chosenMain = mainWeapon.Get();
    }
    WeaponHands* chosenBackup = idBackup.empty() ? nullptr : FindWeapon(idBackup);
    mainWeapon = chosenMain;
    backupWeapon = chosenBackup == chosenMain ? nullptr : chosenBackup;
    if (chosenMain) SelectWeapon(*chosenMain);
}

void Player::SwitchWeapon() {
    if (backupWeapon && currentWeapon == mainWeapon.Get()) TakeAdditWeapon();
    else TakeMainWeapon();
}

void Player::TakeMainWeapon() {
    if (mainWeapon) SelectWeapon(*mainWeapon);
}

void Player::TakeAdditWeapon() {
    if (backupWeapon) SelectWeapon(*backupWeapon);
}

void Player::WeaponEnable(bool value) {
    // A reloading weapon stays enabled even when its aim is hidden, so that the reload can go on.
    if (WeaponHands* weapon = currentWeapon.Get()) weapon->SetEnabled(value || weapon->stateReload);
    aimShown = value;
    SetActive(buttonAimShot.Get(), value);
}

void Player::EffectSelectWeapon() {
    const WeaponHands* weapon = currentWeapon.Get();
    if (weapon && weapon->stateReload) return;
    // Hiding the aim sends LateUpdate into FollowReload, which drives the raise through
    // UpdateSwitchTween until that turns the aim on again.
    WeaponEnable(false);
    startAngleSwitch = switchStartAngle;
    targetAngleSwitch = angleMouse;
    // One second for a full turn: from -80 to an aim of 10 is 90 degrees, so 0.25 s, and to 45 it
    // is 125 degrees, about 0.35 s.
    timeScaleSwitch = std::fabs((switchStartAngle - angleMouse) / 360.0f);
    timerSwitchWeapon = 0.0f;
}

void Player::UpdateSwitchTween() {
    if (!IsSwitchingWeapon()) return;
    // Real time, so a paused game still raises the weapon.
    timerSwitchWeapon = timeScaleSwitch > 0.0f
                            ? std::min(1.0f, timerSwitchWeapon + Time::unscaledDeltaTime / timeScaleSwitch)
                            : 1.0f;
    SetArmAngle(Mathf::LerpAngle(startAngleSwitch, targetAngleSwitch, timerSwitchWeapon));
    if (timerSwitchWeapon >= 1.0f) {
        WeaponEnable(true);
        // The raise ends at the angle it was started for, so aim changes made meanwhile are
        // dropped.
        angleMouse = targetAngleSwitch;
    }
}

// Each frame -------------------------------------------------------------------------

void Player::Update() {
    if (isDead || recoveryHealth <= 0 || !displayHealth || speedHealth == 0.0f) return;
    // speedHealth is health with its fraction and doubles as a switch: StrikeZombie sets it, and 0
    // means no recovery. It gains one point every timeRecoveryHealth seconds, so from 34 at 0.5 s
    // a point health reads 36 after one second, and it stops at recoveryHealth.
    speedHealth += Time::deltaTime / timeRecoveryHealth;
    health = static_cast<int>(std::floor(speedHealth));
    UpdateIndicatorHealth();
    if (health >= recoveryHealth) speedHealth = 0.0f;
}

void Player::LateUpdate() {
    WeaponHands* weapon = currentWeapon.Get();
    if (isDead || !weapon) return;
    recoil = weapon->GetRecoil(Time::deltaTime);
    if (weapon->stateReload || !AimAreaShown()) {
        FollowReload(*weapon);
    } else {
        SetArmAngle(angleMouse + recoil);
        float headAngle = angleMouse * 0.5f + startAngleHead;
        // The recoil bends head and torso opposite ways in proportion, 5 degrees at recoilMax: at
        // half of it the head gets -2.5 and the torso 2.5.
        if (recoil != 0.0f && weapon->recoilMax != 0.0f) {
            headAngle += recoil / weapon->recoilMax * -5.0f;
            SetBodyAngle(recoil / weapon->recoilMax * 5.0f);
        }
        SetHeadAngle(headAngle);
    }
    if (angleDistStrike != 0.0f) {
        // angleStrikeAxe runs from 0 to the swing angle in 0.4 s, and PingPong of its double goes
        // up and back once. For 15 degrees the torso is at -7.5 after 0.1 s, at -15 after 0.2 s
        // and near 0 again towards 0.4 s. This comes after the recoil, so a swing wins over it.
        SetBodyAngle(-Mathf::PingPong(2.0f * angleStrikeAxe, angleDistStrike));
        angleStrikeAxe += angleDistStrike * Time::deltaTime / swingSeconds;
        if (angleStrikeAxe >= angleDistStrike) angleStrikeAxe = angleDistStrike = 0.0f;
    }
    if (weapon->IsReady(triggerShotWeapon)) {
        weapon->Shot(distToAim);
        for (const WeaponAxe& axe : rotateBodyShot) {
            if (axe.idWeapon != weapon->ID) continue;
            const AnimatorCurve* curve = weapon->animator.Get();
            const int frames = curve ? curve->TotalFrames() : 0;
            if (frames >= 3) {
                StartTorsoSwing(axe.angleBody);
                const int frameRate = curve->clip ? curve->clip->frameRate : 0;
                if (PlayerMove* move = mover.Get()) move->BlockStrikeLeg(static_cast<float>(frames), frameRate);
            }
            break;
        }
    }
}

void Player::FollowReload(WeaponHands& weapon) {
    const AnimatorCurve* curve = weapon.animator.Get();
    const std::string range = curve ? curve->currentAnimation : std::string();
    const std::string& bolt = weapon.keyframe.bolt;
    const std::string& completeBullet = weapon.keyframe.completeBullet;
    const std::string& addBullet = weapon.keyframe.addBullet;
    const float frame = curve ? static_cast<float>(curve->CurrentFrame()) : 0.0f;
    const float total = curve ? static_cast<float>(std::max(1, curve->TotalFrames())) : 1.0f;
    const bool reloading = weapon.stateReload;
    bool armSet = true;
    // The bolt range brings the arm from level back to the aim in its first third: at frame 5 of
    // 30, 3 * 5 / 30 = 0.5, half the angle.
    if (reloading && !bolt.empty() && range == bolt) {
        precnet = Mathf::Clamp01(3.0f * frame / total);
        angle = Mathf::Lerp(0.0f, angleMouse, precnet);
    } else if (reloading && !completeBullet.empty() && range == completeBullet) {
        precnet = frame / total;
        angle = Mathf::Lerp(0.0f, angleMouse, precnet);
    } else if (reloading && 2.0f * frame < total && (addBullet.empty() || range == addBullet)) {
        // In the first half of a range the arm drops from the aim and is level after a tenth of
        // it: frame 3 of 30 gives 10 * 0.1 = 1.
        precnet = frame / total;
        angle = Mathf::Lerp(angleMouse, 0.0f, 10.0f * precnet);
    } else if (reloading && bolt.empty()) {
        // Without a bolt range the rise sits at the very end: at frame 29 of 30, 10 * (1 - 29 /
        // 30) is a third, so the arm is two thirds of the way back up.
        precnet = 1.0f - frame / total;
        angle = Mathf::Lerp(angleMouse, 0.0f, 10.0f * precnet);
    } else {
        // No reload pose fits, so the arm is left to the raise of a newly chosen weapon, if one is
        // running.
        armSet = false;
        UpdateSwitchTween();
    }
    if (armSet) {
        SetArmAngle(angle);
        SetHeadAngle(angle * 0.5f + startAngleHead);
    }
}

bool Player::AimAreaShown() const {
    // Tracked apart from the area, so a player without on-screen controls raises his weapons too.
    const TouchButton* area = buttonAimShot.Get();
    return aimShown && (!area || area->GetGameObject().ActiveSelf());
}

void Player::SetArmAngle(float degrees) {
    if (!currentWeapon) return;
    if (Transform* arm = currentWeapon->GetTransform().Parent()) arm->SetLocalRotation(degrees);
}

void Player::SetHeadAngle(float degrees) {
    if (head) head->SetLocalRotation(degrees);
}

void Player::SetBodyAngle(float degrees) {
    if (body) body->SetLocalRotation(degrees);
}

void Player::StartTorsoSwing(float angleBody) {
    angleDistStrike = angleBody;
    angleStrikeAxe = 0.0f;
}

// Health -----------------------------------------------------------------------------

void Player::StrikeZombie() {
    if (isDead) return;
    StartTorsoSwing(strikeSwing);
    // A hit costs a sixth of full health in whole points: with 100 that is 16, so without recovery
    // six hits leave 4 and the seventh brings 0.
    health = Mathf::Clamp(health - startHealth / 6, 0, startHealth);
    UpdateIndicatorHealth();
    speedHealth = static_cast<float>(health);
    PlaySound(soundDamage.Get());
    if (health == 0 && !GodMode()) Death();
}

void Player::UpdateIndicatorHealth() {
    RectTransform* bar = displayHealth.Get();
    if (!bar || health == oldHealth) return;
    oldHealth = health;
    const float ratio = startHealth > 0 ? static_cast<float>(health) / static_cast<float>(startHealth) : 1.0f;
    // Rounded up to a thousandth, so a sliver of health still shows: 1 of 3000 gives 0.001.
    const float p = Mathf::Clamp01(std::ceil(ratio * 1000.0f) / 1000.0f);
    // Shown at full health too: the player always knows where he stands.
    if (GameObject* frame = bar->GetGameObject().Parent()) frame->SetActive(true);
    const Vector2 scale = bar->GetTransform().LocalScale();
    bar->GetTransform().SetLocalScale({p, scale.y});
    if (Image* image = bar->GetComponent<Image>()) {
        const Color red{1.0f, 0.0f, 0.0f, image->color.a};
        const Color yellow{1.0f, 1.0f, 0.0f, image->color.a};
        image->color = {red.r + (yellow.r - red.r) * p, red.g + (yellow.g - red.g) * p, red.b, red.a};
    }
}

void Player::PlaySound(AudioClip* clip) {
    AudioSource* source = sound.Get();
    if (!source || !clip) return;
    source->clip = clip;
    source->Play();
}

void Player::Death() {
    if (isDead) return;
    isDead = true;
    // OnDestroy writes nothing back for a dead player, so the carried health and weapons are
    // cleared here; a carried 0 makes the next player start with full health.
    CurrentHealth() = 0;
    ResetWeapon();
    if (PlayerMove* move = mover.Get()) move->SetEnabled(false);
    TriggerShot(false);
    if (WeaponHands* weapon = currentWeapon.Get()) {
        weapon->SetEnabled(false);
        if (AnimatorCurve* curve = weapon->animator.Get()) {
            curve->GotoAndStop(1);
            curve->SetRenderActive(false);
        }
    }
    PlaySound(soundDeath.Get());
    death.Invoke();
    if (canvas) canvas->GetGameObject().SetActive(false);
    AimTarget(0.0f);
    // AimTarget has put the head at 0 without its rest angle, so it is set again.
    SetHeadAngle(startAngleHead);
    if (animator) animator->Play("Death");
    StopAllRoutines();
    if (ListenersDeath()) {
        // A copy is called, because the listener may clear or replace ListenersDeath, or have
        // OnDestroy clear it, while it runs.
        const ListenerDeath listener = ListenersDeath();
        listener();
    }
}

void Player::ZombieBeginEath() {
    AreaDamage* area = areaEathDeath.Get();
    if (!area || area->health <= 0.0f) return;
    area->Activation();
    if (sound) sound->Stop();
    PlaySound(soundEathDeath.Get());
}

// Score and money --------------------------------------------------------------------

float Player::AddScoresHits(const GameObject& objectHit, float scaleScoresBullet, float maxScores, float scale) {
    const HitPartScore hit = HitPartScore::Of(objectHit, scaleScoresBullet);
    money.Set(money.Get() + hit.money);
    // A spent budget gives no more score; money is not limited by it.
    if (maxScores <= 0.0f) {
        ShowTexts();
        return 0.0f;
    }
    // maxScores is the score budget left, and a hit counts in full even when it is more than that.
    // With 20 left, a hit of 15 returns 5, the next 15 is added whole and returns 0, and with 0
    // passed in a hit brings only money.
    addedScore = hit.score * scale;
    score.Set(score.Get() + addedScore);
    ShowTexts();
    return std::max(0.0f, maxScores - addedScore);
}

void Player::ShowTexts() {
    if (textMoney)
        textMoney->text = std::string("$").append(std::to_string(static_cast<long long>(std::floor(money.Get()))));
    if (textScores) textScores->text = std::to_string(static_cast<long long>(std::floor(score.Get())));
}

// Messages ---------------------------------------------------------------------------

void Player::OnStartMove() {
    const float scale = GetTransform().LocalScale().x;
    if (scale == lastScale) return;
    // Reached only when the x scale differs from the last one noted. AimTarget comes first,
    // because EffectSelectWeapon takes angleMouse as the end of its raise: 10 degrees here.
    AimTarget(10.0f);
    EffectSelectWeapon();
    TriggerShot(false);
    lastScale = scale;
}

void Player::OnBeginStrikeLeg() {
    // A trigger held into the kick is released, so firing afterwards needs a new press.
    TriggerShot(false);
    WeaponEnable(false);
}

void Player::OnStrikeLegComplete() {
    TriggerShot(false);
    WeaponEnable(true);
}

void Player::OnActiveArea(Object*) {
    if (PlayerMove* move = mover.Get()) SetActive(move->buttonStrikeLeg.Get(), false);
}

void Player::OnInactiveArea(Object*) {
    if (PlayerMove* move = mover.Get()) SetActive(move->buttonStrikeLeg.Get(), true);
}

void Player::OnScreenPlayExit(const std::string&) {
    for (const auto& component : GetGameObject().Components()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        // Only behaviours that were enabled are noted, this Player among them, so CancelScreenExit
        // does not switch on what was off before, and a second call adds nothing twice.
        if (!behaviour || !behaviour->IsEnabled()) continue;
        stoppedForExit.emplace_back(behaviour);
        behaviour->SetEnabled(false);
    }
}

void Player::CancelScreenExit() {
    for (const Ref<Behaviour>& behaviour : stoppedForExit)
        if (behaviour) behaviour->SetEnabled(true);
    stoppedForExit.clear();
}

// End of scene -----------------------------------------------------------------------

void Player::OnDestroy() {
    ListenersDeath() = nullptr;
    GodMode() = false;
    // A newer player may have registered in its Awake already; its entry must stay.
    if (OnStage() == this) OnStage() = nullptr;
    // Death has already reset the carried values; writing here would bring the dead player's
    // weapons back.
    if (isDead) return;
    if (currentWeapon) IdLastWeapon() = currentWeapon->ID;
    if (mainWeapon) {
        IdLastWeaponMain() = mainWeapon->ID;
        MagazinMain() = mainWeapon->Magazine();
    }
    if (backupWeapon) {
        IdLastWeaponBackup() = backupWeapon->ID;
        MagazinBackup() = backupWeapon->Magazine();
    }
    // The next player gets at least recoveryHealth: left with 20 and a recovery of 50, 50 is
    // carried, and Start limits it to that player's own health.
    CurrentHealth() = std::max(health, recoveryHealth);
}

}  // namespace dh
