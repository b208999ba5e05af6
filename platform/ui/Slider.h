#pragma once

#include "platform/core/CallbackList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace dh {

// A value between minValue and maxValue chosen by pressing or dragging along the slider.
// fillRect grows from the start to the value and handleRect sits at the value; the
// handle's parent (or the slider itself) is the track the pointer maps onto.
class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    CallbackList<float> onValueChanged;

    static void Reflect(TypeBuilder<Slider>& t);

    float Value() const { return value; }
    // Clamps (and rounds for whole numbers); fires onValueChanged when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    float Constrained(float v) const;
    void FollowPointer(const PointerEventData& eventData);
    void ShowValue();

    float value = 0.0f;
};

}  // namespace dh
