/*
 * Turns a pointer position into a value and the value into anchors. FollowPointer finds the
 * fraction along the track, SetNormalizedValue maps it to the value range, and SetValue stores it
 * and tells the listeners. Every change made through the setters goes through Constrained and ends
 * in ShowValue, so the fill and handle match the stored value.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Canvas.h"

namespace dh {

void Slider::Reflect(TypeBuilder<Slider>& t) {
    t.Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

float Slider::Constrained(float v) const {
    // The limits may be given in reverse order. NormalizedValue still works then: from 10 down to
    // 0, a value of 10 reads as 0 and a value of 0 as 1.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float before = value;
    SetValueWithoutNotify(v);
    // Compared after clamping and rounding: on a whole-number slider at 2, asking for 2.3 gives 2
    // again and fires nothing.
    if (value != before) onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float v) {
    value = Constrained(v);
    ShowValue();
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return Mathf::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(t)); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The reflected field can set the value without passing Constrained, so it is constrained and
    // shown here, without an event.
    SetValueWithoutNotify(value);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    FollowPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) { FollowPointer(eventData); }

// A slider follows the pointer from its first movement.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::FollowPointer(const PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    const RectTransform* handle = handleRect.Get();
    const GameObject* track = handle && handle->GetGameObject().Parent() ? handle->GetGameObject().Parent()
                                                                         : &GetGameObject();
    const Canvas* canvas = RectTransform::RootCanvasOf(GetGameObject());
    const Vector2 p = canvas ? canvas->ScreenToCanvas(eventData.position) : eventData.position;
    const Rect r = RectTransform::CanvasRectOf(*track);
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float length = horizontal ? r.width : r.height;
    if (length <= 0) return;
    // On a track starting at 100 and 200 wide, a pointer at 250 gives 0.75, or 0.25 when the
    // direction is reversed. A pointer beyond the ends goes outside 0 to 1 and is clamped by
    // SetNormalizedValue.
    float t = horizontal ? (p.x - r.x) / length : (p.y - r.y) / length;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::ShowValue() {
    const float t = NormalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    auto set = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    // Only the anchors along the slider's axis change; sizeDelta and anchoredPosition keep their
    // values. At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    if (RectTransform* fill = fillRect.Get()) {
        set(fill->anchorMin, reversed ? 1.0f - t : 0.0f);
        set(fill->anchorMax, reversed ? 1.0f : t);
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = reversed ? 1.0f - t : t;
        set(handle->anchorMin, at);
        set(handle->anchorMax, at);
    }
}

}  // namespace dh
