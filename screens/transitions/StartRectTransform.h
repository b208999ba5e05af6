#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace dh {

class RectTransform;
class Transform;

// The rest pose of one title's rectangle, taken when the title is shown, and the room the
// jitter may throw it about in.
class StartRectTransform {
public:
    StartRectTransform() = default;
    explicit StartRectTransform(RectTransform& rect);

    Vector2 localPosition{};
    Vector2 localScale{1, 1};
    Ref<RectTransform> transform;
    Vector2 screenSize{};
    float randomScale = 0.0f;

    // Puts the rectangle back to its rest pose.
    void Reset() const;
    // Throws the rectangle about once: tilt, shift and a stretched scale.
    void Scramble();
};

}  // namespace dh
