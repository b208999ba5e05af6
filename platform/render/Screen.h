#pragma once

namespace dh {

// Size of the drawing surface in pixels; the display keeps it current.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    static void Reset();
};

}  // namespace dh
