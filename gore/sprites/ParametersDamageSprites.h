#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"
#include "platform/render/Sprite.h"

namespace dh {

class AreaDamage;
class SpriteRenderer;
class Texture2D;

// One authored damage of a sprite: its blood and hole decals and where they go.
struct ParametersDamageSprites {
    std::string idDamage;
    Ref<Sprite> blood;
    Ref<Sprite> hole;
    bool slideToEdge = false;
    Vector2 positionPixels{};

    ParametersDamageSprites() = default;
    // A damage without decals at the centre of `area`, in pixels of the renderer's sprite.
    ParametersDamageSprites(const AreaDamage& area, const SpriteRenderer& renderer, std::string id);

    bool IsEmpty() const { return idDamage.empty(); }
    // `positionPixels` carried from one texture to another of the same layout.
    Vector2 GetPosition(const Texture2D& fromTexture, const Texture2D& targetTexture) const;

    static void Reflect(RecordFields<ParametersDamageSprites>& r);
};

}  // namespace dh
