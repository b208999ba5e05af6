/*
 * Keeps one focused control, moves it by keys and presses it by sending EventSystem a pointer
 * press and release at its centre. Step first makes sure the focus can still be reached, then
 * offers the key to a slider, then goes through the reading order or searches in a direction. The
 * candidates are gathered anew from the canvases each time, so covered or removed controls drop
 * out by themselves. Paint draws the frame and also moves the focus when its control is lost. Only
 * Paint looks at the flag for the game holding the keys; callers of Step and Submit have to check
 * it themselves.
 */
#include "platform/ui/FocusNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Overlay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultFocus.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

namespace dh {

namespace {

// The control the keys focus, whether its frame shows, and whether the fight holds the keys.
struct KeyFocus {
    Ref<GameObject> focused;
    // Kept apart from the reference so that hiding the frame does not lose the place: the next key
    // shows it on the same control.
    bool shown = false;
    bool gameHoldsKeys = false;
};

}  // namespace

Ref<GameObject>& FocusNavigation::FocusedRef() { return WorldState<KeyFocus>().focused; }
bool& FocusNavigation::FrameShown() { return WorldState<KeyFocus>().shown; }
bool& FocusNavigation::HoldsKeys() { return WorldState<KeyFocus>().gameHoldsKeys; }

namespace {

Rect ScreenRectOfControl(const GameObject& o) {
    const Canvas* canvas = RectTransform::RootCanvasOf(o);
    const Rect r = RectTransform::CanvasRectOf(o);
    // Canvas units times the scale factor give pixels, the unit of EventSystem and the overlay: at
    // scale 2, x 50 becomes 100.
    const float s = canvas ? canvas->ScaleFactor() : 1.0f;
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Vector2 CentreOf(const GameObject& o) { return ScreenRectOfControl(o).center(); }

// A control switched off (interactable false, or a canvas group forbidding it) is skipped.
bool Usable(const GameObject& o) {
    // An object without any Selectable passes, since all_of is true for an empty list; plain click
    // handlers can therefore take the focus. Disabled Selectables are ignored.
    const auto controls = o.GetComponents<Selectable>();
    return std::ranges::all_of(controls,
                               [](const Selectable* s) { return !s->IsActiveAndEnabled() || s->IsInteractable(); });
}

// Rows a few pixels apart still read as one row.
constexpr float rowTolerance = 8.0f;

bool ReadsBefore(const GameObject* a, const GameObject* b) {
    const Vector2 pa = CentreOf(*a), pb = CentreOf(*b);
    // The y axis points up, so the larger y comes first. Centres at 300 and 305 are one row and x
    // decides; at 300 and 310 the one at 310 comes first.
    if (std::fabs(pa.y - pb.y) > rowTolerance) return pa.y > pb.y;
    return pa.x < pb.x;
}

Vector2 DirectionOf(FocusNavigation::Move move) {
    switch (move) {
    case FocusNavigation::Move::Up: return {0, 1};
    case FocusNavigation::Move::Down: return {0, -1};
    case FocusNavigation::Move::Left: return {-1, 0};
    case FocusNavigation::Move::Right: return {1, 0};
    // Next and Previous have no direction; Step deals with them before it asks for one.
    default: return {};
    }
}

// The control nearest along `direction`, those off to the side counting further.
GameObject* NearestToward(const std::vector<GameObject*>& controls, const GameObject* from, Vector2 direction) {
    const Vector2 origin = CentreOf(*from);
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (GameObject* c : controls) {
        if (c == from) continue;
        const Vector2 d = CentreOf(*c) - origin;
        const float along = d.x * direction.x + d.y * direction.y;
        // Drops controls behind the focus or level with it, leaving only those at least a pixel
        // further along.
        if (along < 1.0f) continue;
        const float across = std::fabs(d.x * direction.y - d.y * direction.x);
        // Moving right, a control 100 away on the same line scores 100, while one 60 along and 30
        // off scores 60 + 2 * 30 = 120, so the straight one wins.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

ScrollRect* ScrollViewOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->Parent())
        if (auto* view = p->GetComponent<ScrollRect>(); view && view->IsActiveAndEnabled()) return view;
    return nullptr;
}

bool IsInside(const GameObject& o, const GameObject& root) {
    for (const GameObject* p = &o; p; p = p->Parent())
        if (p == &root) return true;
    return false;
}

// The controls inside a scroll view's content, those scrolled out of sight included.
std::vector<GameObject*> ControlsInView(const ScrollRect& view) {
    // Reachable would leave out the controls clipped by the view, so the graphics are gone through
    // directly, with no test of what a press would hit.
    std::vector<GameObject*> found;
    const RectTransform* content = view.content.Get();
    const Canvas* canvas = RectTransform::RootCanvasOf(view.GetGameObject());
    if (!content || !canvas) return found;
    for (const Graphic* g : canvas->GraphicsInDrawOrder()) {
        if (!g->raycastTarget || !IsInside(g->GetGameObject(), content->GetGameObject())) continue;
        GameObject* target = EventSystem::PressTargetOf(&g->GetGameObject());
        // The walk up from a graphic can end at an object outside the content, such as a clickable
        // parent of the view, so the target is tested as well. Several graphics may lead to one
        // control, which is listed once.
        if (target && IsInside(*target, content->GetGameObject()) && Usable(*target) &&
            std::ranges::find(found, target) == found.end())
            found.push_back(target);
    }
    return found;
}

// Inside a scroll view the focus keeps to the view's controls, scrolling the next one into
// sight; it leaves the view only past its end.
GameObject* NextInScrollView(const GameObject& from, Vector2 direction) {
    // Null means either no view or nothing further that way inside it; in both cases Step goes on
    // to search the whole screen.
    ScrollRect* view = ScrollViewOf(from);
    if (!view) return nullptr;
    GameObject* next = NearestToward(ControlsInView(*view), &from, direction);
    // Scrolled into sight before Step focuses it, as a control still clipped away would fail
    // FocusStillReachable and lose the focus again.
    if (next) view->Reveal(*next);
    return next;
}

// Left and Right change a horizontal slider by a tenth of its range (one for whole numbers).
bool Nudge(Slider& slider, FocusNavigation::Move move) {
    if (move != FocusNavigation::Move::Left && move != FocusNavigation::Move::Right) return false;
    // A vertical slider leaves Left and Right free to move the focus.
    if (slider.direction != Slider::Direction::LeftToRight && slider.direction != Slider::Direction::RightToLeft)
        return false;
    const float step = slider.wholeNumbers ? 1.0f : (slider.maxValue - slider.minValue) * 0.1f;
    // A range of 0 to 5 gives steps of 0.5. Right adds one on a left-to-right slider and takes one
    // off on a right-to-left slider.
    const bool forward = (move == FocusNavigation::Move::Right) == (slider.direction == Slider::Direction::LeftToRight);
    slider.SetValue(slider.Value() + (forward ? step : -step));
    // The key counts as used even at the end of the range, so the focus does not jump off the
    // slider there.
    return true;
}

}  // namespace

std::vector<GameObject*> FocusNavigation::Reachable() {
    std::vector<GameObject*> found;
    for (const Canvas* canvas : Canvas::RootCanvasesInDrawOrder())
        for (const Graphic* g : canvas->GraphicsInDrawOrder()) {
            if (!g->raycastTarget) continue;
            GameObject* target = EventSystem::PressTargetOf(&g->GetGameObject());
            // Duplicates go out before IsReachable, which casts a ray through all canvases for
            // each control asked about.
            if (!target || std::ranges::find(found, target) != found.end()) continue;
            if (Usable(*target) && EventSystem::IsReachable(*target)) found.push_back(target);
        }
    // Stable, so controls that tie in reading order keep their draw order.
    std::ranges::stable_sort(found, ReadsBefore);
    return found;
}

GameObject* FocusNavigation::FirstOnScreen(const std::vector<GameObject*>& controls) {
    const auto marked = std::ranges::find_if(controls, [](GameObject* o) { return o->GetComponent<DefaultFocus>(); });
    return marked != controls.end() ? *marked : controls.front();
}

void FocusNavigation::Focus(GameObject* object) {
    FocusedRef() = object;
    // Focusing null hides the frame too.
    FrameShown() = object != nullptr;
}

bool FocusNavigation::FocusStillReachable() {
    const GameObject* o = FocusedRef().Get();
    // The focus is lost when its object is gone, switched off, inactive or covered at its centre.
    return o && Usable(*o) && EventSystem::IsReachable(*o);
}

void FocusNavigation::Step(Move move) {
    if (!FocusStillReachable()) {
        const auto controls = Reachable();
        // With the focus lost, the key only picks a new place: Previous takes the last control,
        // any other move the marked or first one.
        Focus(controls.empty() ? nullptr : move == Move::Previous ? controls.back() : FirstOnScreen(controls));
        return;
    }
    // The first move only shows where the focus is.
    if (!FrameShown()) {
        FrameShown() = true;
        return;
    }
    GameObject* current = FocusedRef().Get();
    if (Slider* slider = current->GetComponent<Slider>(); slider && Nudge(*slider, move)) return;
    if (move == Move::Next || move == Move::Previous) {
        const auto controls = Reachable();
        const auto at = std::ranges::find(controls, current);
        if (at == controls.end() || controls.empty()) return;
        const auto n = static_cast<std::ptrdiff_t>(controls.size());
        // Wraps at both ends. Adding n - 1 instead of taking 1 away keeps the sum from going
        // negative: of 4 controls, Previous from 0 gives 3 % 4 = 3, and Next from 3 gives 4 % 4 =
        // 0.
        const std::ptrdiff_t i = (at - controls.begin() + (move == Move::Next ? 1 : n - 1)) % n;
        Focus(controls[static_cast<std::size_t>(i)]);
        return;
    }
    const Vector2 direction = DirectionOf(move);
    // The scroll view's own controls come first, then the whole screen; when neither has one that
    // way, the focus stays.
    if (GameObject* inView = NextInScrollView(*current, direction)) Focus(inView);
    else if (GameObject* next = NearestToward(Reachable(), current, direction)) Focus(next);
}

void FocusNavigation::Submit() {
    if (!FrameShown() || !FocusStillReachable()) {
        // In both cases Step returns early, having only picked or shown the focus, so Enter never
        // presses a control the player has not seen framed.
        Step(Move::Next);
        return;
    }
    GameObject* target = FocusedRef().Get();
    // A slider is set with Left and Right; a press at its centre could change its value.
    if (target->GetComponent<Slider>()) return;
    const Vector2 centre = CentreOf(*target);
    // Press and release share one point, so no drag can begin in between, and it is the centre
    // that IsReachable has just tested.
    EventSystem::PointerDown(pointerId, centre);
    EventSystem::PointerUp(pointerId, centre);
}

void FocusNavigation::HideFocus() { FrameShown() = false; }

void FocusNavigation::Paint() {
    // While the game holds the keys only the drawing stops; the focus and its shown state remain,
    // so the frame returns afterwards.
    if (!FrameShown() || HoldsKeys()) return;
    if (!FocusStillReachable()) {
        // The screen changed under the focus: its main or first control takes it.
        const auto controls = Reachable();
        // With nothing to focus the frame stays marked as shown, so the first control to appear
        // takes it on a later call.
        if (controls.empty()) return;
        Focus(FirstOnScreen(controls));
    }
    const GameObject& o = *FocusedRef().Get();
    const Canvas* canvas = RectTransform::RootCanvasOf(o);
    const int order = canvas ? canvas->sortingOrder : 0;
    const Rect r = ScreenRectOfControl(o);
    // A dark rim under a pulsing ember-orange frame reads on light and dark buttons alike.
    const float pulse = 0.75f + 0.25f * std::sin(Time::unscaledTime * 6.0f);
    struct Ring {
        // `out` is how far the ring's outer edge lies beyond the control and `width` how far it
        // reaches back in. The dark ring fills 7 to 0 pixels out and the bright one 5 to 2,
        // leaving a dark line of 2 on both sides.
        float out, width;
        Color color;
    };
    // The dark ring is queued first so the bright one lies over it. As the pulse runs from 0.5 to
    // 1, the green part goes from 0.475 to 0.75; unscaled time keeps it moving while the game's
    // time stands still.
    for (const Ring ring :
         {Ring{7.0f, 7.0f, {0.05f, 0.02f, 0.02f, 0.8f}}, Ring{5.0f, 3.0f, {1.0f, 0.55f * pulse + 0.2f, 0.1f, 1.0f}}}) {
        const Vector2 lo{r.xMin() - ring.out, r.yMin() - ring.out}, hi{r.xMax() + ring.out, r.yMax() + ring.out};
        const float w = ring.width;
        Overlay::DrawQuad(lo, {hi.x, lo.y + w}, nullptr, ring.color, order);
        Overlay::DrawQuad({lo.x, hi.y - w}, hi, nullptr, ring.color, order);
        // The side bars fill only the space between the lower and upper ones, because overlapping
        // corners would show darker in the translucent ring.
        Overlay::DrawQuad({lo.x, lo.y + w}, {lo.x + w, hi.y - w}, nullptr, ring.color, order);
        Overlay::DrawQuad({hi.x - w, lo.y + w}, {hi.x, hi.y - w}, nullptr, ring.color, order);
    }
}

}  // namespace dh
