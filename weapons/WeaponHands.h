#pragma once

#include <string>
#include <vector>

#include "animation/AnimatorCurve.h"
#include "animation/KeyframeAnimationName.h"
#include "characters/ICartridgeWeapon.h"
#include "characters/WeaponCartridge.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Vector.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/NameAnimationFire.h"
#include "weapons/SoundFrameAnimation.h"
#include "weapons/SourceWeaponShell.h"
#include "weapons/WeaponSound.h"

namespace dh {

// A weapon in the player's hands: trigger and rate of fire, magazine and reload (whole
// magazine, or one round at a time that the trigger can cut short), recoil, the shot and
// reload animations with their sounds and ejection frames, the laser sight, and the
// hand-over of each shot to the cartridge. The player feeds the trigger and asks every
// frame whether the weapon may fire.
class WeaponHands : public Behaviour, public ICartridgeWeapon {
public:
    // Largest frame time used for recoil decay.
    static constexpr float maxDeltaTime = 0.04f;
    // The "shells" option: false hides ejected shells and dropped magazines.
    static bool& Shells();

    std::string ID = "ak12";
    float recoil = 0.0f;
    int recoilSteps = 0;
    float recoilMax = 0.0f;
    float recoilDecrease = 0.0f;
    float shotDirection = 0.0f;
    float randomShotAngle = 0.0f;
    Vector3 bolt{};  // muzzle x, y in local space; z: angle offset in degrees
    bool automat = false;
    int shotsInMinute = 750;
    int magazineMax = 30;
    float scaleAngleScatter = 1.0f;
    float delayBullet = 0.0f;
    Ref<WeaponCartridge> cartridge;
    WeaponSound audioShot;
    std::vector<NameAnimationFire> shotAnimations;
    KeyframeAnimationName keyframe;
    int addBulletsReload = 1;
    int stepAnimationShot = 0;
    float timeFreezeShot = 0.0f;
    std::vector<SoundFrameAnimation> soundsAnimation;
    SourceWeaponShell shell;
    SourceWeaponShell magazineAnimation;
    Ref<SpriteRenderer> renderInSpare;
    Ref<LineRenderer> laser;
    float distLaser = 123.0f;
    bool stateReload = false;
    Ref<AudioSource> audioSource;
    Ref<AnimatorCurve> animator;
    float timePauseShot = 0.0f;
    float recoilSpeed = 0.0f;
    float pauseShot = 0.0f;
    bool laserLastValue = true;
    bool currentTriggerShot = true;
    bool abortAddBullets = false;
    int lastFrameID = -1;
    int numShots = 0;
    float timeMarkAnimationShot = 0.0f;
    RaycastHit2D hitLaser;
    Ref<Collider2D> bulletHitCollider;
    Vector2 localPoint{};
    Vector2 rayDirection{};
    bool emptyMagazine = false;
    bool runShell = false;
    bool runMagazin = false;
    int idAnimationShot = 0;

    // Rounds in the magazine; a weapon without a magazine always reads 1.
    int Magazine() const;
    // Stores `value` clamped to [0, magazineMax] (1 without a magazine).
    void SetMagazine(int value);

    void OnSwitchWeapon(bool value, bool enableSpareRender);
    void OnKeyShot(bool keyDown);
    // Asked by the player every frame after all updates.
    bool IsReady(bool trigger);
    void Shot(float distToAim);
    bool StartReload();
    void AddBullets(int n);
    void StopReload();
    float GetRecoil(float deltaTime);
    void SetActiveLaser(bool value);
    // Applies the laser state from before its last change.
    void SetActiveLaser();
    void SetActiveRenderSpare(bool value);
    void DestroyWeapon();

    // ICartridgeWeapon
    int CurrentMagazine() const override { return Magazine(); }
    Vector2 GetPositionBolt() const override;
    float GetAngleBolt() const override;
    float ScaleAngleScatter() const override { return scaleAngleScatter; }
    AudioSource* WeaponAudioSource() const override { return audioSource.Get(); }
    void SetBulletHitCollider(Collider2D* collider) override { bulletHitCollider.Reset(collider); }

    static void Reflect(TypeBuilder<WeaponHands>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    int magazCurrent = 1000000;

    void PlayShotAnimation();
    // Plays `range` from its first frame.
    void PlayRange(const std::string& range);
    // Shows the first frame of the first shot range, or of the whole clip.
    void ShowRestFrame();
    void ProgressReload();
    void FrameEvents();
    void UpdateLaser();
    Routine DelayedShot(float distToAim);
};

}  // namespace dh
