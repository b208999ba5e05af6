#pragma once

#include "platform/ui/Graphic.h"

namespace dh {

// A sprite (or, without one, a plain colour) stretched over the rectangle. Filled images
// show only fillAmount of it, from the left or the bottom.
class Image final : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool preserveAspect = false;

    static void Reflect(TypeBuilder<Image>& t);

    // The part of the rectangle the picture covers, in canvas units.
    Rect DrawRect() const;
};

}  // namespace dh
