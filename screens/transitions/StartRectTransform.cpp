/*
 * Takes a rectangle's rest pose, throws the rectangle about within a third of the canvas reference
 * width and a quarter of its height to either side, and later restores that pose.
 */
#include "screens/transitions/StartRectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace dh {

StartRectTransform::StartRectTransform(RectTransform& rect)
    : localPosition(rect.anchoredPosition), localScale(rect.GetTransform().LocalScale()), transform(&rect) {
    // Without a root canvas or a scaler the room is worked out from 800 by 600, giving about 266.7
    // and 150.
    Vector2 reference{800, 600};
    if (Canvas* canvas = RectTransform::RootCanvasOf(rect.GetGameObject()))
        if (auto* scaler = canvas->GetComponent<CanvasScaler>()) reference = scaler->referenceResolution;
    screenSize = {reference.x / 3.0f, reference.y * 0.25f};
}

void StartRectTransform::Reset() const {
    RectTransform* rect = transform.Get();
    if (!rect) return;
    rect->anchoredPosition = localPosition;
    rect->GetTransform().SetLocalRotation(0.0f);
    rect->GetTransform().SetLocalScale(localScale);
}

void StartRectTransform::Scramble() {
    RectTransform* rect = transform.Get();
    if (!rect || !rect->GetGameObject().ActiveInHierarchy()) return;
    rect->GetTransform().SetLocalRotation(static_cast<float>(Random::Range(-6, 6) * 10));
    rect->anchoredPosition = {Random::Range(-screenSize.x, screenSize.x), Random::Range(-screenSize.y, screenSize.y)};
    randomScale = Random::Value();
    // One random number drives both axes against each other: 0 gives 0.4 by 4.0 and 1 gives 1.5 by
    // 0.5, so the title is tall when narrow.
    rect->GetTransform().SetLocalScale({0.4f + 1.1f * randomScale, 4.0f - 3.5f * randomScale});
}

}  // namespace dh
