/*
 * Turns a sprite into one world-space quad for the draw list. Its pixel edges are measured from
 * the pivot, scaled to world units, mirrored if asked and then carried through the object's
 * transform. A renderer without a sprite adds nothing.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Affine2D.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/DrawList.h"

namespace dh {

void SpriteRenderer::Collect(DrawList& list) const {
    const Sprite* s = sprite.Get();
    if (!s) return;
    const Vector2 size = s->RectSize();
    const float ppu = s->PixelsPerUnit();
    const Vector2 pivot = s->Pivot();
    // Local corners in world units around the pivot; a flip mirrors about the pivot.
    float left = -pivot.x / ppu, right = (size.x - pivot.x) / ppu;
    float bottom = -pivot.y / ppu, top = (size.y - pivot.y) / ppu;
    // With a width of 100, pivot.x 25 and 100 pixels per unit, the edges -0.25 and 0.75 become
    // 0.25 and -0.75. They swap sides while the uvs stay put, which mirrors the image.
    if (flipX) {
        left = -left;
        right = -right;
    }
    if (flipY) {
        bottom = -bottom;
        top = -top;
    }
    // One walk up the parents for all four corners.
    const Affine2D m = GetTransform().LocalToWorldMatrix();
    const std::array<Vector2, 4> corners = {m.Apply({left, bottom}), m.Apply({right, bottom}), m.Apply({right, top}),
                                            m.Apply({left, top})};
    // Must follow the same corner order as `corners`.
    static constexpr std::array<Vector2, 4> uvs = {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
    list.AddQuad(*this, s->GetTexture(), SharedMaterial(), corners, uvs, color, true);
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace dh
