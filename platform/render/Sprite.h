#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Vector4.h"

namespace dh {

// A sprite covers its whole texture. The pivot is kept in pixels from the lower left
// corner of the texture, as the gore code computes with it.
class Sprite : public Object {
public:
    Sprite() = default;
    // `pivotNormalized` is (0..1, 0..1) of the texture's size.
    Sprite(Texture2D* texture, Vector2 pivotNormalized, float pixelsPerUnit);

    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }

    // Null when the texture has been destroyed; the sprite then draws as a placeholder.
    Texture2D* GetTexture() const { return texture.Get(); }
    // Pixel size of the covered rectangle (the whole texture).
    Vector2 RectSize() const;
    Vector2 Pivot() const { return pivot; }
    Vector2 PivotNormalized() const;
    float PixelsPerUnit() const { return pixelsPerUnit; }
    // Left, bottom, right, top border in pixels (nine-slice UI images).
    Vector4 border{};

    // Size in world units.
    Vector2 Size() const { return RectSize() / pixelsPerUnit; }

    // The asset store's loader for "sprites/NAME": the texture "textures/NAME" with pivot and
    // pixels-per-unit from assets/textures/NAME.json ({"pivot": [x, y], "pixelsPerUnit": n,
    // "border": [l, b, r, t]}), centre pivot and 100 when it has none.
    static std::unique_ptr<Object> LoadAsset(const std::string& assetName, const std::string& path);

private:
    std::string name;
    Ref<Texture2D> texture;
    Vector2 pivot{};
    float pixelsPerUnit = 100.0f;
    // Size of the texture when the sprite was made, so a lost texture keeps its bounds.
    Vector2 rectSize{};
};

}  // namespace dh
