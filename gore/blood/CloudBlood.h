#pragma once

#include <cstdint>

#include "gore/blood/BloodBase.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

class AnimatorSprite;

// A puff of blood mist at a hit: drifts off at a random speed, sinks, and puts itself away
// when its animation has played.
class CloudBlood : public BloodBase {
public:
    // The shot that made the last cloud, and where: a second cloud of one shot is set apart.
    static std::int32_t& LastIdShot();
    static Vector3& LastPosition();

    static void Reflect(TypeBuilder<CloudBlood>& t);

    bool randomRotate = false;
    float direction = 0.0f;       // degrees
    float directionRange = 0.0f;  // degrees either side
    bool localAngle = false;      // the direction turns with the parent
    float speed = 0.0f;
    float maxSpeed = 0.0f;
    Vector2 gravity{};
    Ref<AnimatorSprite> animator;
    std::int32_t startSpeedAnimation = 0;
    Vector3 startPosition{};
    Vector2 currentSpeed{};
    float randomAngle = 0.0f;  // radians
    float scaleDeltaTime = 0.0f;

    void OnEffectHitBullet(const HitBullet& hitBullet) override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace dh
