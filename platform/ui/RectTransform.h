#pragma once

#include "platform/core/Component.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"
#include "platform/ui/Rect.h"

namespace dh {

class Canvas;
class GameObject;

// The layout rectangle of a UI object, beside its Transform. The anchors are fractions of
// the parent's rectangle; the pivot is a fraction of this one. Positions are in canvas
// units (the reference resolution once the canvas is scaled). The Transform's local scale
// scales the rectangle about its pivot; its local position is not used by UI objects.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};

    static void Reflect(TypeBuilder<RectTransform>& t);

    // The rectangle in its own frame: the pivot is the origin.
    Rect rect() const;
    // The rectangle in the units of its root canvas, origin at the canvas's lower left.
    Rect CanvasRect() const;
    // The same in screen pixels, origin at the lower left of the screen.
    Rect ScreenRect() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle of any object in canvas units; an object without a RectTransform fills
    // its parent, a root canvas covers the whole canvas.
    static Rect CanvasRectOf(const GameObject& object);
    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);
    // The canvas whose space the object's rectangle is in: the outermost one above it.
    static Canvas* RootCanvasOf(const GameObject& object);
};

}  // namespace dh
