#include "platform/ui/Image.h"

#include "platform/core/Mathf.h"

namespace dh {

void Image::Reflect(TypeBuilder<Image>& t) {
    t.Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect);
}

Rect Image::DrawRect() const {
    Rect r = CanvasRect();
    if (type == Type::Filled) {
        const float f = Mathf::Clamp01(fillAmount);
        if (fillMethod == FillMethod::Horizontal) r.width *= f;
        else r.height *= f;
    }
    return r;
}

}  // namespace dh
