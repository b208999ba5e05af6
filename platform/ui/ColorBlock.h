#pragma once

#include "platform/core/Color.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// The tints a control lays over its target graphic in each state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;

    static void Reflect(RecordFields<ColorBlock>& r);
};

}  // namespace dh
