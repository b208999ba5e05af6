#pragma once

#include <cstdint>
#include <string>

#include "animation/ModeLoop.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// One keyframe of one layer of a curve clip. Positions are in pixels.
struct KeyframeObjectTransform {
    KeyframeObjectTransform() = default;
    // Positions are kept to hundredths, exact halves going to the even neighbour.
    KeyframeObjectTransform(std::int32_t frame, float rotation, float x, float y);

    std::int32_t frame = 0;
    float rotation = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    std::string libraryName;
    std::int32_t frameSprite = 0;
    ModeLoop loop = ModeLoop::SingleFrame;

    static void Reflect(RecordFields<KeyframeObjectTransform>& f);
};

}  // namespace dh
