/*
 * Scrolls by writing the content's anchored position and stores no scroll value: a normalized
 * position is worked out from the canvas rectangles of the view and the content each time it is
 * asked for. Dragging, the wheel and Reveal first move the content freely, then call Clamp, which
 * reads the position and sets it again to bring the content back within its limits. ContentScale
 * turns canvas distances into anchored units before they are written.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Canvas.h"

namespace dh {

namespace {

// Where the content's low edge sits between its two limits along one axis.
float Normalized(float viewMin, float contentMin, float hidden) {
    if (hidden <= 0) return 0.0f;
    // With a view from 0 to 100 and content 300 long, 200 is hidden: a low edge at 0 gives 0 and
    // one at -200 gives 1. Content pulled past a limit gives a value outside 0 to 1, which the
    // setters clamp.
    return (viewMin - contentMin) / hidden;
}

}  // namespace

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
        .Method("ScrollToTop", &ScrollRect::ScrollToTop);
}

Rect ScrollRect::ViewRect() const {
    const RectTransform* v = viewport.Get();
    return RectTransform::CanvasRectOf(v ? v->GetGameObject() : GetGameObject());
}

Vector2 ScrollRect::ContentScale() const {
    const RectTransform* c = content.Get();
    if (!c) return {1, 1};
    const Rect own = c->rect(), onCanvas = c->CanvasRect();
    // A side of zero length has no ratio, so it counts as unscaled.
    return {own.width != 0 ? onCanvas.width / own.width : 1.0f, own.height != 0 ? onCanvas.height / own.height : 1.0f};
}

void ScrollRect::MoveContentBy(Vector2 canvasDelta) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 s = ContentScale();
    // At a scale of 0.5, a move of 10 canvas units adds 20 here. An axis scaled to 0 is left
    // alone, as the division has no answer.
    if (s.x != 0) c->anchoredPosition.x += canvasDelta.x / s.x;
    if (s.y != 0) c->anchoredPosition.y += canvasDelta.y / s.y;
}

float ScrollRect::VerticalNormalizedPosition() const {
    const RectTransform* c = content.Get();
    if (!c) return 0.0f;
    const Rect view = ViewRect(), r = c->CanvasRect();
    // Content that fits reads as the top, matching where the setter puts it.
    if (r.height <= view.height) return 1.0f;
    return Normalized(view.yMin(), r.yMin(), r.height - view.height);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
    const RectTransform* c = content.Get();
    if (!c) return;
    const Rect view = ViewRect(), r = c->CanvasRect();
    // A content shorter than the view stays at its top.
    const float hidden = r.height - view.height;
    // For a view from 0 to 100 and content 300 tall, t = 0.25 puts the low edge at -50. Content 60
    // tall ignores t and gets 100 - 60 = 40.
    const float targetMin = hidden > 0 ? view.yMin() - Mathf::Clamp01(t) * hidden : view.yMax() - r.height;
    MoveContentBy({0, targetMin - r.yMin()});
}

float ScrollRect::HorizontalNormalizedPosition() const {
    const RectTransform* c = content.Get();
    if (!c) return 0.0f;
    const Rect view = ViewRect(), r = c->CanvasRect();
    return Normalized(view.xMin(), r.xMin(), r.width - view.width);
}

void ScrollRect::SetHorizontalNormalizedPosition(float t) {
    const RectTransform* c = content.Get();
    if (!c) return;
    const Rect view = ViewRect(), r = c->CanvasRect();
    const float hidden = r.width - view.width;
    const float targetMin = hidden > 0 ? view.xMin() - Mathf::Clamp01(t) * hidden : view.xMin();
    MoveContentBy({targetMin - r.xMin(), 0});
}

void ScrollRect::Reveal(const GameObject& item) {
    if (!content) return;
    const Rect view = ViewRect(), r = RectTransform::CanvasRectOf(item);
    // Returns the move for one axis. In a view from 0 to 100, an item from 120 to 150 gives -50
    // and one already inside gives 0. An item longer than the view is lined up at its low edge.
    const auto shift = [](float lo, float hi, float viewLo, float viewHi) {
        if (hi - lo > viewHi - viewLo || lo < viewLo) return viewLo - lo;
        return hi > viewHi ? viewHi - hi : 0.0f;
    };
    MoveContentBy({horizontal ? shift(r.xMin(), r.xMax(), view.xMin(), view.xMax()) : 0.0f,
                   vertical ? shift(r.yMin(), r.yMax(), view.yMin(), view.yMax()) : 0.0f});
    Clamp();
}

void ScrollRect::Clamp() {
    // Setting the value just read changes nothing inside the limits; a reading of 1.2 is set as 1.
    // An axis that is switched off is not corrected.
    if (vertical) SetVerticalNormalizedPosition(VerticalNormalizedPosition());
    if (horizontal) SetHorizontalNormalizedPosition(HorizontalNormalizedPosition());
}

// A new press drops any earlier drag, so OnDrag moves nothing until OnBeginDrag has stored fresh
// start points.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { dragging = false; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* c = content.Get();
    if (!c || !IsActiveAndEnabled()) return;
    const Canvas* canvas = RectTransform::RootCanvasOf(GetGameObject());
    // From the press, so the content stays under the finger across the drag threshold.
    dragStartPointer = canvas ? canvas->ScreenToCanvas(eventData.pressPosition) : eventData.pressPosition;
    dragStartContent = c->anchoredPosition;
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* c = content.Get();
    if (!dragging || !c || !IsActiveAndEnabled()) return;
    const Canvas* canvas = RectTransform::RootCanvasOf(GetGameObject());
    const Vector2 p = canvas ? canvas->ScreenToCanvas(eventData.position) : eventData.position;
    // Measured from the start of the drag, not the last event, so what Clamp cuts off does not add
    // up: a pointer 50 units past the limit must come back 50 before the content follows.
    const Vector2 moved = p - dragStartPointer;
    const Vector2 s = ContentScale();
    if (horizontal && s.x != 0) c->anchoredPosition.x = dragStartContent.x + moved.x / s.x;
    if (vertical && s.y != 0) c->anchoredPosition.y = dragStartContent.y + moved.y / s.y;
    Clamp();
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!content || !IsActiveAndEnabled()) return;
    Vector2 d = eventData.scrollDelta * scrollSensitivity;
    if (!vertical) d.y = 0;
    if (!horizontal) d.x = 0;
    // Wheel up shows what is above: the content moves down.
    MoveContentBy({d.x, -d.y});
    Clamp();
}

}  // namespace dh
