#pragma once

namespace dh {

// Counts of the last drawn frame.
struct RenderStats {
    int drawCalls = 0;
    int sprites = 0;

    static const RenderStats& LastFrame();
};

}  // namespace dh
