#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

namespace dh {

// Scales a root canvas. With ScaleWithScreenSize a layout made for referenceResolution
// keeps its proportions on any screen: the scale follows the width (match 0), the height
// (match 1) or a logarithmic blend of the two.
class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;

    static void Reflect(TypeBuilder<CanvasScaler>& t);

    float ScaleFactorFor(Vector2 screen) const;
};

}  // namespace dh
