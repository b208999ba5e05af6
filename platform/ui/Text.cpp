#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/core/TypeBuilder.h"
#include "platform/core/Utf16Text.h"
#include "platform/core/Utf8Text.h"
#include "platform/render/Fonts.h"

namespace dh {

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("font", &Text::font);
}

Vector2 Text::PreferredSize() const { return Fonts::MeasureText(text, fontSize); }

std::string Text::Fit(std::string_view raw) const {
    // Broken bytes from a server are never drawn as they came: each becomes U+FFFD.
    const std::string readable = Utf8Text::IsWellFormed(raw) ? std::string(raw)
                                                             : Utf16Text::ToUtf8(Utf16Text::FromUtf8(raw));
    const std::string_view outside = readable;
    // Bounds from the narrowest glyphs and the tightest lines the fonts have, so the
    // cut never takes what would have been seen.
    constexpr float narrowestGlyph = 0.25f, tightestLine = 0.9f;
    const Rect box = CanvasRect();
    const float size = static_cast<float>(std::max(1, fontSize));
    const auto columns = static_cast<std::size_t>(std::max(0.0f, box.width) / (size * narrowestGlyph)) + 1;
    const auto rows = static_cast<std::size_t>(std::max(0.0f, box.height) /
                                               (size * std::max(0.1f, lineSpacing) * tightestLine)) +
                      1;
    std::size_t row = 1, column = 0;
    for (std::size_t i = 0; i < outside.size(); ++i) {
        const auto byte = static_cast<unsigned char>(outside[i]);
        if ((byte & 0xC0) == 0x80) continue;  // inside a character
        if (byte == '\n' || column == columns) {
            if (++row > rows) return std::string(outside.substr(0, i));
            column = byte == '\n' ? 0 : 1;
            continue;
        }
        ++column;
    }
    return std::string(outside);
}

}  // namespace dh
