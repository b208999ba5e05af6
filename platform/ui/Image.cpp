#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace dh {

void Image::Reflect(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

Rect Image::DrawRect() const {
    Rect r = CanvasRect();
    const Sprite* s = sprite.Get();
    if (preserveAspect && s && s->RectSize().x > 0 && s->RectSize().y > 0 && r.width > 0 && r.height > 0) {
        const float aspect = s->RectSize().x / s->RectSize().y;
        const Vector2 c = r.center();
        if (r.width / r.height > aspect) r.width = r.height * aspect;
        else r.height = r.width / aspect;
        r.x = c.x - r.width * 0.5f;
        r.y = c.y - r.height * 0.5f;
    }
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

Vector2 Image::PreferredSize() const {
    const Sprite* s = sprite.Get();
    if (!s || s->PixelsPerUnit() <= 0) return {};
    const Canvas* canvas = RectTransform::RootCanvasOf(GetGameObject());
    const CanvasScaler* scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr;
    const float reference = scaler ? scaler->referencePixelsPerUnit : 100.0f;
    return s->RectSize() * (reference / s->PixelsPerUnit());
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& r = rectTransform();
    r.anchorMax = r.anchorMin;
    r.sizeDelta = PreferredSize();
}

}  // namespace dh
