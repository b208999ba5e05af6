/*
 * Swings the main camera by folding a shrinking travel distance into two triangle waves. Begin
 * records the rest position and the travel, Step spends it at the fixed rate, and Finish restores
 * the rest position. The current offset lives in world state, outside any one shake.
 */
#include "weapons/CameraShake.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace dh {

namespace {

// How far the camera is shaken from its rest now.
struct ShakeOffset {
    Vector2 offset{};
};

}  // namespace

Vector2& CameraShake::Offset() { return WorldState<ShakeOffset>().offset; }

namespace {

// A triangle wave between 0 and length: with length 1, t = 0.5 gives 0.5, t = 1 gives 1 and t =
// 1.5 gives 0.5 again.
float PingPong(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    return length - std::fabs(Mathf::Repeat(t, 2.0f * length) - length);
}

Transform* ShakenCamera() {
    Camera* camera = Camera::Main();
    return camera ? &camera->GetTransform() : nullptr;
}

}  // namespace

void CameraShake::Begin(float distance_, float period, float time) {
    if (Transform* camera = ShakenCamera()) startCamera = camera->LocalPosition();
    distance = distance_;
    remaining = distance * period * (1.0f + 0.1f * Random::Value());
    speed = time > 0.0f ? remaining / time : remaining / Time::fixedDeltaTime;
}

void CameraShake::Step() {
    if (remaining <= 0.0f) return;
    Transform* camera = ShakenCamera();
    // The differing lengths turn the axes at different moments: distance 1 and remaining 1.2 give
    // x 0.8, y 1.2.
    Offset() = {PingPong(remaining, distance), PingPong(remaining, 1.3f * distance)};
    if (camera) camera->SetLocalPosition(startCamera + Vector3{Offset().x, Offset().y, 0.0f});
    remaining -= speed * Time::fixedDeltaTime;
    if (remaining < 0.0f) Finish();
}

void CameraShake::Stop() {
    // An idle shake must not move the camera back to an old startCamera.
    if (IsRunning()) Finish();
}

void CameraShake::Finish() {
    remaining = 0.0f;
    Offset() = {};
    if (Transform* camera = ShakenCamera()) camera->SetLocalPosition(startCamera);
}

}  // namespace dh
