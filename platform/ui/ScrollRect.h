#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace dh {

// Moves `content` inside `viewport` (its own rectangle when unset) by dragging or the
// scroll wheel, never past the content's edges. A normalized position of 1 shows the top
// (vertical) or the right end (horizontal). A RectMask2D on the viewport clips the content.
class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 1.0f;

    static void Reflect(TypeBuilder<ScrollRect>& t);

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float t);
    void ScrollToTop() { SetVerticalNormalizedPosition(1.0f); }
    // Scrolls the least that brings `item` (inside the content) wholly into the view.
    void Reveal(const GameObject& item);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    Rect ViewRect() const;
    // Canvas units per unit of the content's anchored position.
    Vector2 ContentScale() const;
    void MoveContentBy(Vector2 canvasDelta);
    // Puts the content back inside its limits.
    void Clamp();

    Vector2 dragStartPointer{};
    Vector2 dragStartContent{};
    bool dragging = false;
};

}  // namespace dh
