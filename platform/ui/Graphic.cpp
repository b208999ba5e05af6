/*
 * Places a graphic through its object's RectTransform and works out its final colour at the time
 * of the call.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace dh {

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

// Adds a RectTransform to an object that has none, even though the method is const.
RectTransform& Graphic::rectTransform() const { return RectTransform::Of(GetGameObject()); }

Rect Graphic::CanvasRect() const { return RectTransform::CanvasRectOf(GetGameObject()); }

Color Graphic::DrawColor() const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b,
            color.a * tint.a * CanvasGroup::AlphaOf(GetGameObject())};
}

}  // namespace dh
