/*
 * Animates an ejected shell that can be used again. Reset gives it a position, launch speed and
 * spin and switches it on; Update makes it fall, then slide on the ground. Depending on hide it
 * either fades and deactivates or stays lying with its updates off. The shell's own copy of
 * gravity also serves as state: zero means it has landed.
 */
#include "weapons/WeaponShell.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"

namespace dh {

void WeaponShell::Reflect(TypeBuilder<WeaponShell>& t) {
    t.Field("hide", &WeaponShell::hide)
        .Field("ground", &WeaponShell::ground)
        .Field("slideOnGround", &WeaponShell::slideOnGround)
        .Field("timeSlide", &WeaponShell::timeSlide)
        .Field("minSpeedRotate", &WeaponShell::minSpeedRotate)
        .Field("maxSpeedRotate", &WeaponShell::maxSpeedRotate)
        .Field("render", &WeaponShell::render);
}

void WeaponShell::Awake() {
    if (!render) render = GetComponent<SpriteRenderer>();
}

// Restores what Update wears down: alpha, gravity, slide timer and the active and enabled flags.
// The integer speed is coarse: impulse 3 gives 2 or 3.
void WeaponShell::Reset(Vector2 point, Sprite* sprite, float angleMove, int impulse, float angleRotation) {
    if (!render) render = GetComponent<SpriteRenderer>();
    Transform& t = GetTransform();
    if (render) {
        if (sprite) render->SetSprite(sprite);
        render->color.a = 1.0f;
    }
    t.SetPosition({point.x, point.y, t.Position().z});
    t.SetRotation(angleRotation);
    // Integer division on purpose: a small impulse gives a few discrete speeds.
    const int s = impulse * Random::Range(70, 125) / 100;
    const float radians = angleMove * Mathf::Deg2Rad;
    speed = {std::cos(radians) * static_cast<float>(s), std::sin(radians) * static_cast<float>(s), 0.0f};
    // Slides the way it was launched; fabs removes the sign left by an earlier use.
    slideOnGround = std::copysign(std::fabs(slideOnGround), speed.x);
    speedRotate = Random::Range(minSpeedRotate, maxSpeedRotate);
    GetGameObject().SetActive(true);
    SetEnabled(true);
    startPosition = point.y;
    gravity = Physics2D::Gravity();
    currentTimerSlide = timeSlide;
}

void WeaponShell::Update() {
    Transform& t = GetTransform();
    deltaTime = Time::deltaTime;
    // Movement runs on a doubled time step, while spin and slide timer use the plain one.
    const float d = 2.0f * deltaTime;
    speed.y += d * gravity.y;
    position = t.Position();
    position.x += speed.x * d;
    position.y += speed.y * d;
    t.SetPosition(position);
    if (gravity.y != 0.0f) t.Rotate(deltaTime * static_cast<float>(speedRotate));
    if (position.y < ground) {
        currentTimerSlide -= deltaTime;
        // The slide slows linearly: with timeSlide 0.5 and 0.25 left it runs at half speed. A
        // timeSlide of 0 stops it at once.
        speed.x = slideOnGround * Mathf::Clamp01(timeSlide > 0.0f ? currentTimerSlide / timeSlide : 0.0f);
        // True on the first frame below ground; clearing gravity keeps the landing turn from
        // repeating.
        if (gravity.y != 0.0f) {
            speed.y = 0.0f;
            gravity.y = 0.0f;
            t.Rotate(90.0f);
            speedRotate = 0;
        }
    }
    if (hide) {
        const float fall = std::fabs(ground - startPosition);
        // Opaque for the upper half of the fall, then fading: from height 2 to ground 0, y 0.5
        // gives alpha 0.5. With no height to fall, it vanishes at once.
        const float alpha = fall > 0.0f ? Mathf::Clamp01(2.0f * (position.y - ground) / fall) : 0.0f;
        if (render) render->color.a = alpha;
        if (alpha <= 0.0f) GetGameObject().SetActive(false);
    } else if (gravity.y == 0.0f && speed.x == 0.0f) {
        SetEnabled(false);
    }
}

}  // namespace dh
