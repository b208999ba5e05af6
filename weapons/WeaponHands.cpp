/*
 * Runs one hand-held weapon: trigger, rounds, recoil, animation, dropped shells and laser. A
 * caller asks IsReady and then calls Shot, which starts the pause, takes a round, plays the
 * animation and passes the shot to the cartridge, at once or after delayBullet. Reloading follows
 * the animator: StartReload plays a range, and LateUpdate waits for its end, adds rounds and
 * chooses the next range until StopReload. These steps share stateReload, the magazine count and
 * the name of the current range.
 */
#include "weapons/WeaponHands.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace dh {

namespace {

// Whether shells and magazines drop from the weapons.
struct ShellsSwitch {
    bool shells = true;
};

}  // namespace

bool& WeaponHands::Shells() { return WorldState<ShellsSwitch>().shells; }

void WeaponHands::Reflect(TypeBuilder<WeaponHands>& t) {
    t.Field("ID", &WeaponHands::ID)
        .Field("recoilSteps", &WeaponHands::recoilSteps)
        .Field("recoilMax", &WeaponHands::recoilMax)
        .Field("recoilDecrease", &WeaponHands::recoilDecrease)
        .Field("shotDirection", &WeaponHands::shotDirection)
        .Field("bolt", &WeaponHands::bolt)
        .Field("automat", &WeaponHands::automat)
        .Field("shotsInMinute", &WeaponHands::shotsInMinute)
        .Field("magazineMax", &WeaponHands::magazineMax)
        .Field("scaleAngleScatter", &WeaponHands::scaleAngleScatter)
        .Field("delayBullet", &WeaponHands::delayBullet)
        .Field("cartridge", &WeaponHands::cartridge)
        .Field("audioShot", &WeaponHands::audioShot)
        .Field("shotAnimations", &WeaponHands::shotAnimations)
        .Field("keyframe", &WeaponHands::keyframe)
        .Field("addBulletsReload", &WeaponHands::addBulletsReload)
        .Field("stepAnimationShot", &WeaponHands::stepAnimationShot)
        .Field("timeFreezeShot", &WeaponHands::timeFreezeShot)
        .Field("soundsAnimation", &WeaponHands::soundsAnimation)
        .Field("shell", &WeaponHands::shell)
        .Field("magazineAnimation", &WeaponHands::magazineAnimation)
        .Field("renderInSpare", &WeaponHands::renderInSpare)
        .Field("laser", &WeaponHands::laser)
        .Field("distLaser", &WeaponHands::distLaser)
        .Field("animator", &WeaponHands::animator)
        .Method("StartReload", &WeaponHands::StartReload)
        .Method("StopReload", &WeaponHands::StopReload)
        .Method("AddBullets", &WeaponHands::AddBullets)
        .Method("DestroyWeapon", &WeaponHands::DestroyWeapon);
}

// The 1 reported for an endless weapon passes the test in IsReady and keeps the tests for an empty
// magazine from starting a reload.
int WeaponHands::Magazine() const {
    // No magazine (0 or less) is endless.
    if (magazineMax <= 0) return 1;
    return std::min(magazineMax, magazCurrent);
}

void WeaponHands::SetMagazine(int value) {
    magazineMax = std::max(0, magazineMax);
    magazCurrent = magazineMax == 0 ? 1 : std::clamp(value, 0, magazineMax);
}

void WeaponHands::Awake() {
    if (!audioSource) audioSource = GetGameObject().GetComponentInParent<AudioSource>();
    if (!animator) animator = GetGameObject().GetComponentInChildren<AnimatorCurve>(true);
    // 600 shots a minute give 0.1 s at time scale 1. The scale is read once, here, so later
    // changes of it don't alter the pause.
    const double pause = static_cast<double>(Time::timeScale) * 60.0 / std::max(1, shotsInMinute);
    timePauseShot = static_cast<float>(std::nearbyint(pause * 100000.0) / 100000.0);
    recoilSteps = std::max(1, recoilSteps);
    // One step of recoil plus what decays during a pause, so steady fire still climbs by a full
    // step. With recoilMax 10, 5 steps, a pause of 0.1 and a decrease of 20, a shot adds 2 + 2,
    // and 2 of it is gone by the next shot.
    recoilSpeed = std::floor((recoilMax / static_cast<float>(recoilSteps) + timePauseShot * recoilDecrease) *
                             10000.0f) /
                  10000.0f;
    shell.CreatePool(GetGameObject().Name());
    magazineAnimation.CreatePool(GetGameObject().Name());
    if (cartridge) cartridge->AwakeWeapon(*this);
    if (laser) laser->SetEnabled(false);
}

void WeaponHands::Start() {
    if (cartridge) cartridge->StartWeapon(*this);
    stepAnimationShot = std::max(1, stepAnimationShot);
}

void WeaponHands::OnEnable() {
    // The full width of the camera's view, which replaces the configured distance: an orthographic
    // size of 5 at aspect 1.6 gives 16.
    if (const Camera* camera = Camera::Main()) distLaser = camera->Aspect() * camera->orthographicSize * 2.0f;
}

void WeaponHands::OnDisable() {
    if (laser) laser->SetEnabled(false);
}

bool WeaponHands::IsReady(bool trigger) {
    if (Time::time < timeMarkAnimationShot) return false;
    // The pause advances only in this call, so IsReady is to be called once per frame; a second
    // call in the same frame would shorten the pause. It stands still while timeMarkAnimationShot
    // holds the weapon.
    if (pauseShot < 0.0f) pauseShot += Time::deltaTime;
    // Shot leaves the flag equal to automat. An automatic weapon therefore passes while the
    // trigger is held. Otherwise the flag is false and a held trigger fails here; a call with the
    // trigger released matches, sets the flag to true, and the next press can fire.
    if (currentTriggerShot != trigger) return false;
    currentTriggerShot = true;
    return trigger && IsEnabled() && pauseShot >= 0.0f && Magazine() >= 1;
}

void WeaponHands::Shot(float distToAim) {
    if (audioSource && audioShot) {
        audioSource->clip = audioShot;
        audioSource->Play();
    }
    pauseShot = -timePauseShot;
    // The cap still uses the angle drawn at the previous shot; the new one is drawn after it.
    recoil = std::min(recoil + recoilSpeed, recoilMax + randomShotAngle);
    // Uniform in steps of 0.01 within plus or minus shotDirection: for 2, a draw of 0.75 gives -2
    // + 3 = 1.
    randomShotAngle = -shotDirection + std::ceil(Random::Value() * shotDirection * 200.0f) / 100.0f;
    // A shell with a frame waits for FrameEvents to reach it; frame 0 is ejected right below.
    runShell = Shells() && shell.frame != 0;
    if (Shells() && shell.frame == 0) shell.Reset(GetTransform());
    if (magazineMax <= 0) {
        currentTriggerShot = automat;
        PlayShotAnimation();
    } else {
        SetMagazine(Magazine() - 1);
        currentTriggerShot = automat;
        // A single-shot weapon goes straight into its reload.
        if (magazineMax == 1 && !stateReload) StartReload();
        else PlayShotAnimation();
    }
    if (!cartridge) return;
    if (delayBullet != 0.0f) StartRoutine(DelayedShot(distToAim));
    else cartridge->Shot(*this, distToAim);
}

Routine WeaponHands::DelayedShot(float distToAim) {
    co_await WaitSeconds(delayBullet);
    // The cartridge may have gone during the wait, so it is tested again.
    if (cartridge) cartridge->Shot(*this, distToAim);
}

// Needs an animator; callers test for one first.
void WeaponHands::PlayRange(const std::string& range) {
    animator->SwitchRange(range);
    animator->GotoAndPlay(0);
}

void WeaponHands::PlayShotAnimation() {
    if (!animator) return;
    if (shotAnimations.empty()) {
        animator->GotoAndPlay(1);
        return;
    }
    numShots += 1;
    const int count = static_cast<int>(shotAnimations.size());
    // Two animations alternate, beginning with the first: numShots 1 gives index 0, numShots 2
    // gives index 1.
    if (count == 2) idAnimationShot = (numShots + 1) % 2;
    else if (count == 1) idAnimationShot = 0;
    else idAnimationShot = Random::Range(0, count);
    const NameAnimationFire& entry = shotAnimations[static_cast<std::size_t>(idAnimationShot)];
    if (WeaponShotEffect* effect = entry.fire.Get()) effect->OnShot();
    const AnimationCurveClip* clip = animator->clip.Get();
    // With stepAnimationShot 3 the animation plays on the 3rd, 6th and 9th shot, while the other
    // shots return to the start of the clip. The muzzle effect above runs regardless.
    if (numShots % std::max(1, stepAnimationShot) != 0 || !clip || !clip->HasKeyframe(entry.animation)) {
        animator->ResetAnimationRange(0);
        animator->Stop();
        return;
    }
    PlayRange(entry.animation);
    // IsReady refuses to fire until this time.
    timeMarkAnimationShot = Time::time + timeFreezeShot;
    // FixedUpdate brings the laser back once the animator has stopped.
    if (animator->TotalFrames() > 5) SetActiveLaser(false);
}

bool WeaponHands::StartReload() {
    if (!IsEnabled() || stateReload || magazineMax <= 0 || Magazine() >= magazineMax) return false;
    if (animator) {
        const AnimationCurveClip* clip = animator->clip.Get();
        if (!keyframe.addBullet.empty()) PlayRange(keyframe.addBullet);
        else if (clip && clip->HasKeyframe("reload")) PlayRange("reload");
        else animator->GotoAndPlay(1);
    }
    SetActiveLaser(false);
    stateReload = true;
    // Kept from the start, because rounds have already gone in by the time the closing range is
    // chosen.
    emptyMagazine = Magazine() == 0;
    runMagazin = Shells() && magazineAnimation.frame != 0;
    // Restarts the alternation and the stepAnimationShot count, except for weapons that load round
    // by round.
    if (keyframe.anotherBullet.empty()) numShots = 0;
    return true;
}

// SetMagazine clamps the sum: 10 left of 30 plus 30 gives 30. Limiting n first keeps a huge value
// from overflowing the addition.
void WeaponHands::AddBullets(int n) { SetMagazine(Magazine() + std::min(n, magazineMax)); }

// Adds no rounds itself, so calling it in the middle of a reload cancels what has not been loaded
// yet.
void WeaponHands::StopReload() {
    if (!stateReload) GetTransform().SetLocalRotation(0.0f);
    if (animator) animator->Stop();
    stateReload = false;
    abortAddBullets = false;
    SetEnabled(true);
    SetActiveLaser(true);
}

void WeaponHands::OnKeyShot(bool keyDown) {
    if (!keyDown) return;
    const bool loadingRounds = stateReload && animator && !keyframe.anotherBullet.empty() &&
                               animator->currentAnimation == keyframe.anotherBullet.name;
    // Firing breaks off round-by-round loading only once there is a round to fire; abortAddBullets
    // keeps repeated presses from adding more rounds.
    if (loadingRounds && Magazine() >= 1 && !abortAddBullets) {
        abortAddBullets = true;
        // The round in the hand goes in before the loading stops.
        AddBullets(addBulletsReload);
        if (!keyframe.bolt.empty() && emptyMagazine) PlayRange(keyframe.bolt);
        else if (!keyframe.completeBullet.empty()) PlayRange(keyframe.completeBullet);
        else StopReload();
    }
    if (Magazine() == 0) StartReload();
}

void WeaponHands::LateUpdate() {
    // Runs before ProgressReload, which may switch the range or stop the animator and so lose the
    // events of the current frame.
    FrameEvents();
    if (stateReload) ProgressReload();
}

void WeaponHands::FrameEvents() {
    if (!animator || !animator->isPlaying) return;
    const int frame = animator->FrameTimeline();
    if (frame != lastFrameID) {
        lastFrameID = frame;
        for (const SoundFrameAnimation& s : soundsAnimation) {
            // Sounds need the exact frame, and the first entry for that frame wins.
            if (s.frameID != frame) continue;
            if (audioSource && s.sound) audioSource->PlayOneShot(s.sound.Get());
            break;
        }
    }
    // Accepts frames already passed, so a slow update can't lose a drop: in a range starting at
    // 20, a jump from 24 to 27 still triggers frame 25. The lower bound leaves out frames before
    // the current range.
    const auto inRange = [&](int at) { return animator->startFrameClip <= at && at <= frame; };
    if (runShell && inRange(shell.frame)) {
        runShell = false;
        shell.Reset(GetTransform());
    }
    if (stateReload && runMagazin && inRange(magazineAnimation.frame)) {
        runMagazin = false;
        magazineAnimation.Reset(GetTransform());
    }
}

void WeaponHands::ProgressReload() {
    if (!animator) {
        StopReload();
        return;
    }
    // Goes on only when the animation has stopped at its end; one stopped earlier does not count
    // as finished.
    if (animator->isPlaying || animator->FrameTimeline() < animator->lastFrameClip) return;
    const std::string& range = animator->currentAnimation;
    const bool loading = !range.empty() && (range == keyframe.addBullet.name || range == keyframe.anotherBullet.name);
    if (loading) {
        // Each finished loading range adds its rounds. With 6 of 8 and one round a time, addBullet
        // makes 7, anotherBullet makes 8, and then the closing range plays.
        AddBullets(addBulletsReload);
        if (Magazine() >= magazineMax || abortAddBullets) {
            // The bolt range is for a reload that began empty; otherwise completeBullet closes it.
            const ClipRangeName& last = emptyMagazine && !keyframe.bolt.empty() ? keyframe.bolt
                                                                                : keyframe.completeBullet;
            if (last.empty()) StopReload();
            else PlayRange(last);
        } else {
            PlayRange(keyframe.anotherBullet.empty() ? keyframe.addBullet : keyframe.anotherBullet);
        }
        return;
    }
    const bool finishing = !range.empty() && (range == keyframe.bolt.name || range == keyframe.completeBullet.name);
    // A range that neither loads nor closes is a reload in one animation, such as "reload", and
    // its rounds are added here. Closing ranges add none, as theirs went in earlier.
    if (!finishing) {
        ShowRestFrame();
        AddBullets(addBulletsReload);
    }
    StopReload();
}

void WeaponHands::ShowRestFrame() {
    const AnimationCurveClip* clip = animator->clip.Get();
    if (!shotAnimations.empty() && clip && clip->HasKeyframe(shotAnimations.front().animation)) {
        animator->SwitchRange(shotAnimations.front().animation);
        animator->GotoAndStop(0);
    } else {
        animator->ResetAnimationRange(0);
        animator->GotoAndStop(0);
    }
}

void WeaponHands::FixedUpdate() {
    if (laser && !stateReload && !(animator && animator->isPlaying)) UpdateLaser();
}

void WeaponHands::UpdateLaser() {
    laser->SetEnabled(true);
    const Transform& t = GetTransform();
    // Right ignores mirroring, so the world scale turns the ray round: (1, 0) at scale -1 becomes
    // (-1, 0).
    const float flip = t.LossyScale().x;
    const Vector2 right = t.Right();
    rayDirection = {right.x * flip, right.y * flip};
    Vector2 end{distLaser, bolt.y};
    if (Collider2D* target = bulletHitCollider.Get()) {
        target->SetEnabled(true);
        const unsigned mask = cartridge ? cartridge->sourceBullets.layerBodies.value : Physics2D::DefaultRaycastLayers;
        hitLaser = Physics2D::Raycast(GetPositionBolt(), rayDirection, distLaser, mask);
        if (hitLaser.collider) {
            localPoint = laser->GetTransform().InverseTransformPoint(hitLaser.point);
            // Only the distance comes from the hit; keeping bolt.y holds the beam level in the
            // weapon's own space, in which the line is drawn.
            end = {localPoint.x, bolt.y};
        }
    }
    laser->useWorldSpace = false;
    laser->SetPositions({Vector3{bolt.x, bolt.y, 0.0f}, Vector3{end.x, end.y, 0.0f}});
}

float WeaponHands::GetRecoil(float deltaTime) {
    // Decays with each call, so it is meant for one call per frame. maxDeltaTime limits how much a
    // long frame can take off.
    recoil = std::max(recoil - std::min(maxDeltaTime, deltaTime) * recoilDecrease, 0.0f);
    return recoil;
}

Vector2 WeaponHands::GetPositionBolt() const { return GetTransform().TransformPoint({bolt.x, bolt.y}); }

// bolt.x and bolt.y are the muzzle's local position, while bolt.z is its angle in degrees.
float WeaponHands::GetAngleBolt() const { return bolt.z + GetTransform().Rotation(); }

void WeaponHands::SetActiveLaser(bool value) {
    if (!laser) {
        laserLastValue = false;
        return;
    }
    if (laser->IsEnabled() == value) return;
    // Remembered only on a real change, so the overload without a value returns to the state
    // before the last switch.
    laserLastValue = laser->IsEnabled();
    laser->SetEnabled(value);
}

void WeaponHands::SetActiveLaser() { SetActiveLaser(laserLastValue); }

void WeaponHands::SetActiveRenderSpare(bool value) {
    if (renderInSpare) renderInSpare->GetGameObject().SetActive(value);
}

void WeaponHands::OnSwitchWeapon(bool value, bool enableSpareRender) {
    GetGameObject().SetActive(value);
    SetActiveRenderSpare(enableSpareRender);
    if (!animator) animator = GetGameObject().GetComponentInChildren<AnimatorCurve>(true);
    if (!animator) return;
    animator->SetRenderActive(value);
    if (!value) {
        animator->Stop();
        return;
    }
    // A reload survives putting the weapon away: stateReload stays set while the animator is
    // stopped, and Play carries on from there.
    if (stateReload) animator->Play();
    else if (Magazine() == 0) StartReload();
    else if (!keyframe.onEnable.empty()) PlayRange(keyframe.onEnable);
    else ShowRestFrame();
}

void WeaponHands::DestroyWeapon() {
    Log::Info("DestroyWeapon");
    if (renderInSpare) Destroy(&renderInSpare->GetGameObject());
    Destroy(&GetGameObject());
}

}  // namespace dh
