/*
 * Turns a damage position into sprite pixels and carries it between textures of different sizes.
 * The constructor goes from a world point through the renderer's transform to pixels, and
 * GetPosition rescales those pixels for a skin, moving them to the edge of the drawn shape if
 * asked.
 */
#include "gore/sprites/ParametersDamageSprites.h"

#include <cmath>

#include "gore/areas/AreaDamage.h"
#include "gore/sprites/SpriteWithDamage.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"

namespace dh {

void ParametersDamageSprites::Reflect(RecordFields<ParametersDamageSprites>& r) {
    r.Field("idDamage", &ParametersDamageSprites::idDamage)
        .Field("blood", &ParametersDamageSprites::blood)
        .Field("hole", &ParametersDamageSprites::hole)
        .Field("slideToEdge", &ParametersDamageSprites::slideToEdge)
        .Field("positionPixels", &ParametersDamageSprites::positionPixels);
}

ParametersDamageSprites::ParametersDamageSprites(const AreaDamage& area, const SpriteRenderer& renderer, std::string id)
    : idDamage(std::move(id)) {
    const Sprite* sprite = renderer.GetSprite();
    // Without a sprite there is no scale or pivot to convert with, so the id is kept and the
    // position stays at zero.
    if (!sprite) return;
    const Vector2 local = renderer.GetTransform().InverseTransformPoint(area.GetWorldPosition());
    const float ppu = sprite->PixelsPerUnit();
    const Vector2 pivot = sprite->Pivot();
    // Local units become pixels counted from the pivot: local x 0.5 at 100 pixels per unit with
    // the pivot at 32 gives 82.
    positionPixels = {Mathf::FloorTo(local.x * ppu + pivot.x, 2), Mathf::FloorTo(local.y * ppu + pivot.y, 2)};
}

Vector2 ParametersDamageSprites::GetPosition(const Texture2D& fromTexture, const Texture2D& targetTexture) const {
    // An empty source texture would mean dividing by zero; the position is then returned unscaled
    // and is not moved to the edge either.
    if (fromTexture.Width() <= 0 || fromTexture.Height() <= 0) return positionPixels;
    // Each axis scales by itself: x 50 on a texture 100 wide becomes 128 on one 256 wide.
    const Vector2 result{std::floor(positionPixels.x / static_cast<float>(fromTexture.Width()) *
                                    static_cast<float>(targetTexture.Width())),
                         std::floor(positionPixels.y / static_cast<float>(fromTexture.Height()) *
                                    static_cast<float>(targetTexture.Height()))};
    return slideToEdge ? SpriteWithDamage::SlideOnEdge(result, targetTexture, 3.0f) : result;
}

}  // namespace dh
