#pragma once

#include <cstdint>
#include <string>

#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// A named frame range of a curve clip. A lastFrame of 0 (or one not after startFrame)
// runs the range to the end of the clip.
struct FrameNameLabel {
    FrameNameLabel() = default;
    FrameNameLabel(std::string name, std::int32_t startFrame) : name(std::move(name)), startFrame(startFrame) {}

    std::string name;
    std::int32_t startFrame = 0;
    std::int32_t lastFrame = 0;

    static void Reflect(RecordFields<FrameNameLabel>& f);
};

}  // namespace dh
