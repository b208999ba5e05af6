/*
 * Declares a pooled particle with its authored settings first and its running state from render
 * onward. Pool, size and picture counter are reached through static accessors, as the pieces of a
 * scene share them. OnGetDrops must come before the other setters, because it launches the piece
 * afresh.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gore/blood/BloodBase.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

// A chunk of meat: tumbles, lands a little above or below the body's floor and slides to rest.
class Meat : public BloodBase {
public:
    // Seconds; Update doubles it into a slide factor that starts at 1.
    static constexpr float TIME_SLIDE = 0.5f;
    static std::int32_t& Max();
    static Pool& ListDrops();
    static std::int32_t& CurrentSprite();

    static void Reflect(TypeBuilder<Meat>& t);

    std::vector<Ref<Sprite>> skin;
    // Launch direction in degrees, 90 being straight up, with angleScatter to either side.
    std::int32_t angle = 90;
    float angleScatter = 0.0f;
    float startSpeed = 0.0f;
    std::int32_t speedRotateMax = 0;
    Vector2 move{};
    Vector2 gravity{};
    float floor = 0.0f;
    Ref<SpriteRenderer> renderOnFloor;
    Ref<SpriteRenderer> render;
    float speedRotate = 0.0f;
    float timeSlideOnFloor = TIME_SLIDE;
    // The authored sorting, put back whenever the piece is taken again.
    std::string startLayer;
    int startOrder = 0;
    float scaleDeltaTime = 0.0f;

    ~Meat() override;

    void OnGetDrops() override;
    void OnEffectHitBullet(const HitBullet& hitBullet) override;
    void SetMove(float speed, float angleDegrees) override;
    void SetFloor(float value) override;
    void AddSpeedBody(Vector2 speed) override;
    Pool& GetListObjects() override;

protected:
    void Update() override;

private:
    void TouchFloor(float t);
    bool onFloor = false;
};

}  // namespace dh
