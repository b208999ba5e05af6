/*
 * Turns a sprite and a rectangle into quads, each pairing an area in canvas units with the part of
 * the texture shown there. Simple and filled images give one quad from DrawRect and UvRect; sliced
 * images are cut into a grid by SlicedPieces. UnitsPerPixel sets both the border thickness and the
 * preferred size.
 */
#include "platform/ui/Image.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace dh {

void Image::Reflect(TypeBuilder<Image>& t) {
    // "type" in a component's scene data names its class, so the image type has its own key.
    t.Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillCenter", &Image::fillCenter)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

Rect Image::DrawRect() const {
    Rect r = CanvasRect();
    const Sprite* s = sprite.Get();
    // Slicing fills the whole rectangle, so preserveAspect has no effect on it.
    if (type == Type::Sliced) return r;
    if (preserveAspect && s && s->RectSize().x > 0 && s->RectSize().y > 0 && r.width > 0 && r.height > 0) {
        const float aspect = s->RectSize().x / s->RectSize().y;
        const Vector2 c = r.center();
        // Shrinks the side that is too long and centres the result: a square sprite in a 100 by 50
        // rectangle becomes 50 by 50, starting 25 from the left.
        if (r.width / r.height > aspect) r.width = r.height * aspect;
        else r.height = r.width / aspect;
        r.x = c.x - r.width * 0.5f;
        r.y = c.y - r.height * 0.5f;
    }
    // Cuts the already fitted rectangle and leaves x and y alone, so the left or bottom edge stays
    // put. UvRect must cut by the same fraction, or the picture would be squeezed instead of
    // cropped.
    if (type == Type::Filled) {
        const float f = Mathf::Clamp01(fillAmount);
        if (fillMethod == FillMethod::Horizontal) r.width *= f;
        else r.height *= f;
    }
    return r;
}

Rect Image::UvRect() const {
    Rect uv{0, 0, 1, 1};
    if (type == Type::Filled) {
        const float f = Mathf::Clamp01(fillAmount);
        if (fillMethod == FillMethod::Horizontal) uv.width = f;
        else uv.height = f;
    }
    return uv;
}

std::vector<Image::Piece> Image::Pieces() const {
    if (type == Type::Sliced) return SlicedPieces();
    return {{DrawRect(), UvRect()}};
}

std::vector<Image::Piece> Image::SlicedPieces() const {
    const Rect r = CanvasRect();
    const Sprite* s = sprite.Get();
    const Vector2 pixels = s ? s->RectSize() : Vector2{};
    // Without a usable sprite size the border cannot be turned into texture fractions, so the
    // whole rectangle is one quad.
    if (pixels.x <= 0 || pixels.y <= 0) return {{r, {0, 0, 1, 1}}};
    const Vector4 b = s->border;
    const float unit = UnitsPerPixel();
    float left = b.x * unit, bottom = b.y * unit, right = b.z * unit, top = b.w * unit;
    // A rectangle narrower than both borders shares its width between them.
    if (left + right > r.width && left + right > 0) {
        // Only the drawn borders shrink, not their texture parts: borders of 20 and 20 in a width
        // of 30 are scaled by 0.75 to 15 each, leaving no middle.
        const float f = r.width / (left + right);
        left *= f;
        right *= f;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float f = r.height / (bottom + top);
        bottom *= f;
        top *= f;
    }
    const std::array<float, 4> xs{r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const std::array<float, 4> ys{r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    // Texture cuts are fractions of the sprite's size: a border of 16 on a 64 pixel sprite cuts at
    // 0.25 on the left and 0.75 on the right.
    const std::array<float, 4> us{0, b.x / pixels.x, 1 - b.z / pixels.x, 1};
    const std::array<float, 4> vs{0, b.y / pixels.y, 1 - b.w / pixels.y, 1};
    std::vector<Piece> pieces;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            const Rect rect = Rect::MinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            // A missing border or a used-up middle gives an empty cell, which is dropped.
            if (rect.width <= 0 || rect.height <= 0) continue;
            pieces.push_back({rect, Rect::MinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]})});
        }
    }
    return pieces;
}

float Image::UnitsPerPixel() const {
    const Sprite* s = sprite.Get();
    if (!s || s->PixelsPerUnit() <= 0) return 0.0f;
    const Canvas* canvas = RectTransform::RootCanvasOf(GetGameObject());
    const CanvasScaler* scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr;
    // With a reference of 100, a sprite of 50 pixels per unit covers 2 canvas units per pixel.
    const float reference = scaler ? scaler->referencePixelsPerUnit : 100.0f;
    return reference / s->PixelsPerUnit();
}

Vector2 Image::PreferredSize() const {
    const Sprite* s = sprite.Get();
    return s ? s->RectSize() * UnitsPerPixel() : Vector2{};
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& r = rectTransform();
    // With both anchors at one point the parent's size adds nothing, so sizeDelta is the size
    // itself.
    r.anchorMax = r.anchorMin;
    r.sizeDelta = PreferredSize();
}

}  // namespace dh
