#include "animation/KeyframeObjectTransform.h"

#include <cmath>

namespace dh {
namespace {

float RoundHundredths(float v) { return std::nearbyint(v * 100.0f) / 100.0f; }

}  // namespace

KeyframeObjectTransform::KeyframeObjectTransform(std::int32_t frame, float rotation, float x, float y)
    : frame(frame), rotation(rotation), x(RoundHundredths(x)), y(RoundHundredths(y)) {}

}  // namespace dh
