#include "platform/ui/Text.h"

#include "platform/core/TypeBuilder.h"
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

}  // namespace dh
