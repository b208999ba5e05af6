#pragma once

#include <cstdint>
#include <vector>

#include "gore/blood/BloodBase.h"
#include "platform/core/Color.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

class AnimatorSprite;
class SpriteRenderer;
class Transform;

// Smoke rising from a hit point: after a short delay the wound puffs, again and again in
// ever slower puffs that follow the body, until `timeLive` runs out.
class CloudSmokeHit : public BloodBase {
public:
    // Every smoke beside the first one hit, inactive ones too.
    static std::vector<Ref<CloudSmokeHit>>& List();

    static void Reflect(TypeBuilder<CloudSmokeHit>& t);

    bool randomRotate = false;
    float direction = 0.0f;       // degrees
    float directionRange = 0.0f;  // degrees either side
    float speed = 0.0f;
    float maxSpeed = 0.0f;
    float distanceFade = 2.0f;  // how far a puff travels over its animation
    Color colorStart = Color::White();
    Color colorFade = Color::White();
    float timeLive = 5.0f;
    float minRadius = 0.25f;  // a hit this close to an earlier one on the body replaces it
    Ref<Transform> body;
    Vector3 localPositionHit{};
    float delayStart = 0.0f;
    float currentTimerLive = 0.0f;
    Ref<AnimatorSprite> animator;
    Vector2 currentSpeed{};
    Vector3 position{};

    ~CloudSmokeHit() override;

    void OnEffectHitBullet(const HitBullet& hitBullet) override;
    // One puff from `globalPosition`.
    void Reset(Vector2 globalPosition);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    Routine PuffAfterDelay();
    SpriteRenderer* Render() const;
    // The hit point on the body where it is now.
    Vector2 HitPointNow() const;
    bool puffing = false;
};

}  // namespace dh
