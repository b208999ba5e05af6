#pragma once

#include <string_view>

#include "platform/core/Vector.h"
#include "platform/render/Texture2D.h"

namespace dh {

// Text through SDL2_ttf with fonts found by fontconfig: DejaVu Sans for Latin and
// Cyrillic, WenQuanYi Zen Hei for runs that hold CJK characters. A font that cannot be
// found is logged once and its text is skipped.
class Fonts {
public:
    // White glyphs on a clear background (tint when drawing), cached by text, size and
    // wrap width; null for empty text or when no font is available.
    static const Texture2D* RenderText(std::string_view utf8, int pixelSize, int wrapWidth = 0);
    // Pixel size the text would take; (0, 0) when no font is available.
    static Vector2 MeasureText(std::string_view utf8, int pixelSize);
    static int LineHeight(int pixelSize);
    static bool ContainsCjk(std::string_view utf8);

    static void Reset();
};

}  // namespace dh
