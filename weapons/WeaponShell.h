#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Vector.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

class Sprite;

// An ejected cartridge case or dropped magazine: flies off at twice the game's pace,
// spins while falling, lands on its side, slides a little, then rests or fades.
class WeaponShell : public Behaviour {
public:
    bool hide = false;
    float ground = 0.0f;
    float slideOnGround = 1.0f;
    float timeSlide = 1.0f;
    int minSpeedRotate = 0;
    int maxSpeedRotate = 0;
    int speedRotate = 0;
    Vector3 speed{};
    Ref<SpriteRenderer> render;
    float startPosition = 0.0f;
    float currentTimerSlide = 0.0f;
    float normalDist = 1.0f;
    Vector2 gravity{};
    Vector3 position{};
    float deltaTime = 0.0f;

    // Throws the shell from `point` (world) along `angleMove` degrees.
    void Reset(Vector2 point, Sprite* sprite, float angleMove, int impulse, float angleRotation);

    static void Reflect(TypeBuilder<WeaponShell>& t);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace dh
