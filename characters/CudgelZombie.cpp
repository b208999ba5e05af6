/*
 * Moves a thrown object by hand in fixed steps instead of through a physics body. SetSpeed
 * detaches it and sets the velocity, then FixedUpdate applies gravity, movement and spin until it
 * drops below the floor height.
 */
#include "characters/CudgelZombie.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Physics2D.h"

namespace dh {

void CudgelZombie::Reflect(TypeBuilder<CudgelZombie>& t) {
    t.Field("damage", &CudgelZombie::damage)
        .Field("speedRotate", &CudgelZombie::speedRotate)
        .Field("scaleGravity", &CudgelZombie::scaleGravity)
        .Field("floor", &CudgelZombie::floor)
        .Field("speed", &CudgelZombie::speed);
}

void CudgelZombie::SetSpeed(float speedValue, float angle) {
    GetTransform().SetParent(nullptr, true);
    const float a = angle * Mathf::Deg2Rad;
    // For example, speed 10 at 30 degrees gives about (8.66, 5).
    speed = {std::cos(a) * speedValue, std::sin(a) * speedValue, 0.0f};
}

void CudgelZombie::FixedUpdate() {
    const float dt = Time::fixedDeltaTime;
    // Velocity changes before position, so each step already moves with the new speed.
    speed.y += dt * scaleGravity * Physics2D::Gravity().y;
    Transform& node = GetTransform();
    position = node.Position();
    position.x += speed.x * dt;
    position.y += speed.y * dt;
    node.SetPosition(position);
    node.Rotate(static_cast<float>(speedRotate) * dt);
    if (position.y < floor) SetEnabled(false);
}

}  // namespace dh
