#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace dh {

// A sprite (or, without one, a plain colour) stretched over the rectangle, tinted by its
// colour. Filled images show only fillAmount of it, from the left or the bottom;
// preserveAspect fits the sprite inside the rectangle, centred. Sliced images keep the
// sprite's border at its native size and stretch the edges and the centre between.
class Image final : public Graphic {
public:
    // Scene data holds the number (key "imageType"); Sliced came last so Filled keeps its number.
    enum class Type { Simple = 0, Filled = 1, Sliced = 2 };
    enum class FillMethod { Horizontal, Vertical };

    Ref<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    bool fillCenter = true;  // Sliced: draw the middle piece

    // One quad of the picture: where it goes, in canvas units, and the part of the
    // sprite's texture it shows.
    struct Piece {
        Rect rect;
        Rect uv;
    };

    static void Reflect(TypeBuilder<Image>& t);

    // The part of the rectangle the picture covers, in canvas units, and the part of the
    // sprite's texture it shows.
    Rect DrawRect() const;
    Rect UvRect() const;
    // The quads to draw: one, or up to nine for a sliced sprite with a border.
    std::vector<Piece> Pieces() const;

    // The sprite's own size: one canvas unit per texture pixel at the canvas scaler's
    // reference pixels per unit.
    Vector2 PreferredSize() const override;
    // Sizes the rectangle to PreferredSize(); nothing without a sprite.
    void SetNativeSize();

private:
    // Canvas units covered by one of the sprite's texture pixels.
    float UnitsPerPixel() const;
    std::vector<Piece> SlicedPieces() const;
};

}  // namespace dh
