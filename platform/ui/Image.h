#pragma once

#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace dh {

// A sprite (or, without one, a plain colour) stretched over the rectangle, tinted by its
// colour. Filled images show only fillAmount of it, from the left or the bottom;
// preserveAspect fits the sprite inside the rectangle, centred.
class Image final : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    Ref<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool preserveAspect = false;

    static void Reflect(TypeBuilder<Image>& t);

    // The part of the rectangle the picture covers, in canvas units, and the part of the
    // sprite's texture it shows.
    Rect DrawRect() const;
    Rect UvRect() const;

    // The sprite's own size: one canvas unit per texture pixel at the canvas scaler's
    // reference pixels per unit.
    Vector2 PreferredSize() const override;
    // Sizes the rectangle to PreferredSize(); nothing without a sprite.
    void SetNativeSize();
};

}  // namespace dh
