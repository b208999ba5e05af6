#pragma once

#include "animation/AnimatorSprite.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Vector.h"

namespace dh {

// A muzzle flash or smoke puff under the weapon: shown at its rest place on a shot, it
// drifts off while its flip-book plays once and hides when the flip-book ends. Effects
// chain, so one shot can start a flash and its smoke.
class WeaponShotEffect : public Behaviour {
public:
    bool randomRotate = false;
    bool flipX = false;
    bool flipY = false;
    float direction = 0.0f;
    float directionRange = 0.0f;
    float speedMin = 0.0f;
    float speedMax = 0.0f;
    Ref<WeaponShotEffect> nextEffectShot;
    Ref<AnimatorSprite> animator;
    Vector3 startPosition{};
    Vector2 currentSpeed{};
    float randomAngle = 0.0f;

    // Starts this effect and each one chained after it.
    void OnShot();

    static void Reflect(TypeBuilder<WeaponShotEffect>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    void Fire();
};

}  // namespace dh
