/*
 * Computes rectangles from anchors, pivot, offset and size by recursing from an object up to its
 * root canvas. Nothing is cached, so a change to a parent shows in the next query, and each query
 * costs a walk up the hierarchy. FrameOf does the work; the public methods return its local
 * rectangle or convert it to canvas units or pixels.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Canvas.h"

namespace dh {

namespace {

// Maps a node's own frame (origin at its pivot) into canvas units.
struct Frame {
    Vector2 origin{};
    Vector2 scale{1, 1};
    Rect local{};

    Rect InCanvas() const {
        const Vector2 a{origin.x + scale.x * local.xMin(), origin.y + scale.y * local.yMin()};
        const Vector2 b{origin.x + scale.x * local.xMax(), origin.y + scale.y * local.yMax()};
        // A negative scale swaps the corners, so they are sorted to keep width and height from
        // turning negative.
        return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
    }
};

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

Frame FrameOf(const GameObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    // The recursion ends here: a root canvas starts at the origin with scale 1, whatever its own
    // transform says. A nested canvas is laid out like any other object.
    if (canvas && canvas->IsRoot()) return {{}, {1, 1}, Rect{{}, {}, canvas->Size().x, canvas->Size().y}};
    if (!object.Parent()) {
        const Vector2 screen = Canvas::ScreenSize();
        return {{}, {1, 1}, Rect{0, 0, screen.x, screen.y}};
    }
    const Frame parent = FrameOf(*object.Parent());
    // Without a RectTransform an object fills its parent.
    const RectTransform* r = object.GetComponent<RectTransform>();
    const Vector2 anchorMin = r ? r->anchorMin : Vector2{0, 0};
    const Vector2 anchorMax = r ? r->anchorMax : Vector2{1, 1};
    const Vector2 pivot = r ? r->pivot : Vector2{0.5f, 0.5f};
    const Vector2 offset = r ? r->anchoredPosition : Vector2{};
    const Vector2 sizeDelta = r ? r->sizeDelta : Vector2{};

    const Vector2 anchorSpan = anchorMax - anchorMin;
    // In a parent 200 wide, anchors 0 and 1 with a sizeDelta of -20 give 180. With pivot 0.5 and
    // no offset the pivot lies at 100, so the object spans 10 to 190.
    const Vector2 size = Mul(parent.local.size(), anchorSpan) + sizeDelta;
    const Vector2 anchorAtPivot{anchorMin.x + anchorSpan.x * pivot.x, anchorMin.y + anchorSpan.y * pivot.y};
    const Vector2 pivotInParent = parent.local.min() + Mul(parent.local.size(), anchorAtPivot) + offset;

    Frame f;
    f.origin = parent.origin + Mul(parent.scale, pivotInParent);
    // Scale is kept apart from size, so rect() stays unscaled while CanvasRect() includes the
    // scales of the object and its parents.
    f.scale = Mul(parent.scale, object.GetTransform().LocalScale());
    f.local = Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return f;
}

}  // namespace

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

Rect RectTransform::rect() const { return FrameOf(GetGameObject()).local; }

Rect RectTransform::CanvasRect() const { return CanvasRectOf(GetGameObject()); }

Rect RectTransform::ScreenRect() const {
    const Canvas* canvas = RootCanvasOf(GetGameObject());
    // Canvas units times the scale factor give pixels: at a factor of 2, a width of 50 covers 100.
    const float s = canvas ? canvas->ScaleFactor() : 1.0f;
    const Rect r = CanvasRect();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

// Solves FrameOf's size formula for sizeDelta: for a size of 50 in a parent 200 wide with anchors
// 0 and 1, it becomes -150. The anchors stay as they are.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const GameObject* parent = GetGameObject().Parent();
    const Rect parentRect = parent ? FrameOf(*parent).local : Rect{};
    if (axis == Axis::Horizontal) sizeDelta.x = size - parentRect.width * (anchorMax.x - anchorMin.x);
    else sizeDelta.y = size - parentRect.height * (anchorMax.y - anchorMin.y);
}

Rect RectTransform::CanvasRectOf(const GameObject& object) { return FrameOf(object).InCanvas(); }

// Adds the component when it is missing, so the call can change the object.
RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return *object.AddComponent<RectTransform>();
}

Canvas* RectTransform::RootCanvasOf(const GameObject& object) {
    Canvas* found = nullptr;
    for (const GameObject* o = &object; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

}  // namespace dh
