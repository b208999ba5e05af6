/*
 * Works out how many screen pixels one canvas unit takes, from a fixed factor or from the screen's
 * size against the reference resolution, falling back to 1 where these are not positive.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    // With logarithms, double width and half height cancel out: 1600 by 300 against 800 by 600
    // gives 1 and -1, so match 0.5 yields scale 1, where a plain average would give 1.25.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

}  // namespace dh
