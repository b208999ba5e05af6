/*
 * Registers the tints and their multiplier under their field names, so that reflection can reach
 * them.
 */
#include "platform/ui/ColorBlock.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void ColorBlock::Reflect(RecordFields<ColorBlock>& r) {
    r.Field("normalColor", &ColorBlock::normalColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

}  // namespace dh
