#pragma once

#include "platform/core/Color.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

// The tints a control lays over its target graphic in each state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;

    static void Reflect(RecordFields<ColorBlock>& r) {
        r.Field("normalColor", &ColorBlock::normalColor)
            .Field("pressedColor", &ColorBlock::pressedColor)
            .Field("disabledColor", &ColorBlock::disabledColor)
            .Field("colorMultiplier", &ColorBlock::colorMultiplier);
    }
};

}  // namespace dh
