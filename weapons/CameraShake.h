#pragma once

#include "platform/core/Vector.h"

namespace dh {

// The camera's swing after a blast: it ping-pongs by up to `distance` and dies down over
// the shake's time. Each blast owns one and steps it at the fixed rate; the camera is put
// back where it was when the shake ends or is stopped.
class CameraShake {
public:
    // The offset the running shake puts on the camera, for a camera that places itself
    // each frame (a following camera adds it to where it follows).
    static Vector2& Offset();

    // `period` swings of `distance` over `time` seconds (one step when `time` is 0).
    void Begin(float distance, float period, float time);
    void Step();
    void Stop();
    bool IsRunning() const { return remaining > 0.0f; }

private:
    void Finish();

    float distance = 0.0f;
    float remaining = 0.0f;
    float speed = 0.0f;
    Vector3 startCamera{};
};

}  // namespace dh
