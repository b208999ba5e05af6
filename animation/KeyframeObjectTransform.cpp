/*
 * Lists a keyframe's data fields and builds keyframes from code, where only the four-argument
 * constructor rounds the position.
 */
#include "animation/KeyframeObjectTransform.h"

#include <cmath>

#include "platform/core/TypeBuilder.h"

namespace dh {

void KeyframeObjectTransform::Reflect(RecordFields<KeyframeObjectTransform>& f) {
    f.Field("frame", &KeyframeObjectTransform::frame)
        .Field("rotation", &KeyframeObjectTransform::rotation)
        .Field("x", &KeyframeObjectTransform::x)
        .Field("y", &KeyframeObjectTransform::y)
        .Field("libraryName", &KeyframeObjectTransform::libraryName)
        .Field("frameSprite", &KeyframeObjectTransform::frameSprite)
        .Field("loop", &KeyframeObjectTransform::loop);
}

namespace {

// Works in whole hundredths under the default rounding mode: 0.125 becomes 12.5, the tie goes to
// 12, and the result is 0.12.
float RoundHundredths(float v) { return std::nearbyint(v * 100.0f) / 100.0f; }

}  // namespace

KeyframeObjectTransform::KeyframeObjectTransform(std::int32_t frame, float rotation, float x, float y)
    : frame(frame), rotation(rotation), x(RoundHundredths(x)), y(RoundHundredths(y)) {}

}  // namespace dh
