#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

namespace dh {

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A run of text laid out in its rectangle: lines break at "\n" and wrap at the width.
// fontSize is in canvas units, so text scales with its canvas.
class Text final : public Graphic {
public:
    Text() { color = {0.196f, 0.196f, 0.196f, 1.0f}; }

    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    // A font family name for the font service; empty picks the default UI font.
    std::string font;

    static void Reflect(TypeBuilder<Text>& t);

    // The size of the text on one line per "\n", in canvas units.
    Vector2 PreferredSize() const override;
    // The start of `raw` that this text's rectangle can show at its font size, at most,
    // with broken UTF-8 replaced: for texts from outside the game (servers), which may be
    // of any length and any bytes.
    std::string Fit(std::string_view raw) const;
};

}  // namespace dh
