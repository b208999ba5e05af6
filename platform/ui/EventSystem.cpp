/*
 * Finds the graphic under a pointer position and walks up its parents to the object whose handlers
 * should hear the event. PointerDown stores a record under the pointer's id, PointerMove updates
 * it and may turn it into a drag, and PointerUp removes it and sends the up, click and end of
 * drag; a move or release without a stored press does nothing. The records and the selected object
 * are shared world state. Handlers may call back into this class, so each step works on a copy of
 * the record and looks the stored one up again afterwards.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace dh {

namespace {

// The pointers down, the control selected and how far a press may move before it drags.
struct UiPointers {
    float dragThreshold = 10.0f;
    // An id has an entry only from the end of its PointerDown until its PointerUp, which is what
    // IsPointerDown tests.
    std::map<int, PointerEventData> pointers;
    Ref<GameObject> selected;
};

}  // namespace

float& EventSystem::DragThreshold() { return WorldState<UiPointers>().dragThreshold; }
std::map<int, PointerEventData>& EventSystem::Pointers() { return WorldState<UiPointers>().pointers; }
Ref<GameObject>& EventSystem::SelectedRef() { return WorldState<UiPointers>().selected; }

namespace {

// Behaviours hear events only while live; plain components always.
bool Listens(const Component& c) {
    const auto* b = dynamic_cast<const Behaviour*>(&c);
    return !b || b->IsActiveAndEnabled();
}

template <class H>
bool Handles(const GameObject& o) {
    for (const auto& c : o.Components())
        if (dynamic_cast<H*>(c.get()) && Listens(*c)) return true;
    return false;
}

// The object itself or its nearest parent with a live handler of H.
template <class H>
GameObject* HandlerOf(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent())
        if (o->ActiveInHierarchy() && Handles<H>(*o)) return o;
    return nullptr;
}

// Calls every live handler of H on `target`. A handler may destroy or disable others, so
// each is looked up again through a reference.
template <class H, class Call>
void SendTo(GameObject* target, Call call) {
    // Null is accepted, so callers can pass a lookup or reference that came up empty.
    if (!target) return;
    // Gathered before the first call, because a handler that adds or removes components would
    // change the list being walked.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target->Components())
        if (dynamic_cast<H*>(c.get())) receivers.emplace_back(c.get());
    for (const auto& r : receivers) {
        Component* c = r.Get();
        if (c && Listens(*c)) call(*dynamic_cast<H*>(c));
    }
}

template <class H, class Call>
GameObject* SendUp(GameObject* from, Call call) {
    GameObject* target = HandlerOf<H>(from);
    SendTo<H>(target, call);
    return target;
}

// Asks only whether the control is enabled, not whether it is interactable, so a press on a
// switched-off control still selects it.
GameObject* SelectableOf(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent())
        for (Selectable* s : o->GetComponents<Selectable>())
            if (s->IsActiveAndEnabled()) return o;
    return nullptr;
}

bool Catches(const Graphic& g, const Canvas& canvas, Vector2 screen) {
    if (!g.raycastTarget) return false;
    // The graphic's rectangle and the mask's are in canvas units, so the pixel position is
    // converted once for both tests.
    const Vector2 p = canvas.ScreenToCanvas(screen);
    if (!g.CanvasRect().Contains(p)) return false;
    if (!CanvasGroup::BlocksRaycasts(g.GetGameObject())) return false;
    Rect clip;
    return !RectMask2D::ClipRectOf(g.GetGameObject(), clip) || clip.Contains(p);
}

}  // namespace

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPosition) {
    std::vector<GameObject*> hits;
    const auto canvases = Canvas::RootCanvasesInDrawOrder();
    // Draw order ends with what lies on top, so both loops run backwards and the first hit is the
    // topmost.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const auto graphics = (*c)->GraphicsInDrawOrder();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if (Catches(**g, **c, screenPosition)) hits.push_back(&(*g)->GetGameObject());
    }
    return hits;
}

GameObject* EventSystem::RaycastTop(Vector2 screenPosition) {
    const auto hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsReachable(const GameObject& object) {
    const Canvas* canvas = RectTransform::RootCanvasOf(object);
    if (!canvas || !object.ActiveInHierarchy()) return false;
    // Only the centre is tested: a control whose middle is covered counts as unreachable even if
    // its edges show. The walk up from the hit lets a button's label count as the button.
    const Vector2 centre = canvas->CanvasToScreen(RectTransform::CanvasRectOf(object).center());
    for (const GameObject* o = RaycastTop(centre); o; o = o->Parent())
        if (o == &object) return true;
    return false;
}

GameObject* EventSystem::PressTargetOf(GameObject* hit) {
    GameObject* click = HandlerOf<IPointerClickHandler>(hit);
    GameObject* control = SelectableOf(hit);
    if (!click) return control;
    if (!control) return click;
    // The nearer of the two to the hit.
    for (GameObject* o = hit; o; o = o->Parent())
        if (o == click || o == control) return o;
    return click;
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = SelectedRef().Get();
    if (old == object) return;
    // Stored before the old object hears of it, so an OnDeselect handler that reads the selection
    // sees the new one, and one that changes it has the last word.
    SelectedRef() = object;
    if (old) SendTo<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
}

void EventSystem::PointerDown(int pointerId, Vector2 screenPosition) {
    // A second press with an id still down first finishes the earlier one, so its handlers get
    // their release.
    if (IsPointerDown(pointerId)) PointerUp(pointerId, screenPosition);
    GameObject* hit = RaycastTop(screenPosition);
    // A press on empty space selects null, which deselects the control used before.
    SetSelected(SelectableOf(hit));

    PointerEventData d;
    d.pointerId = pointerId;
    d.position = d.pressPosition = screenPosition;
    d.pointerCurrentRaycast = hit;
    d.rawPointerPress = hit;
    d.selectedObject = SelectedRef();
    d.eligibleForClick = true;
    GameObject* press = SendUp<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // When nothing handles the press itself, the nearest click handler is remembered instead,
    // since PointerUp clicks only the object kept here.
    d.pointerPress = press ? press : HandlerOf<IPointerClickHandler>(hit);
    // Looked up apart from the press: on a button inside a scroll view the button takes the press
    // and the view the drag.
    GameObject* drag = HandlerOf<IDragHandler>(hit);
    d.pointerDrag = drag;
    SendTo<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    // Stored after the handlers ran, so changes they made to the record, such as to
    // useDragThreshold, hold for later moves.
    Pointers()[pointerId] = d;
}

void EventSystem::PointerMove(int pointerId, Vector2 screenPosition) {
    const auto it = Pointers().find(pointerId);
    if (it == Pointers().end()) return;
    PointerEventData d = it->second;
    d.delta = screenPosition - d.position;
    d.position = screenPosition;
    d.pointerCurrentRaycast = RaycastTop(screenPosition);
    d.selectedObject = SelectedRef();
    GameObject* drag = d.pointerDrag.Get();
    if (drag && !d.dragging) {
        // Measured from the press, not the last move, so slow drifting adds up. With a threshold
        // of 10, a press at (100, 100) is no drag at (106, 100) but becomes one at (106, 108),
        // exactly 10 away.
        const float moved = (screenPosition - d.pressPosition).Length();
        if (!d.useDragThreshold || moved >= DragThreshold()) {
            d.dragging = true;
            SendTo<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            GameObject* press = d.pointerPress.Get();
            // The drag belongs to another object, so the pressed one gets its release now and
            // loses its click. Clearing pointerPress keeps PointerUp from sending a second
            // release.
            if (press != drag) {
                SendTo<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                d.eligibleForClick = false;
                d.pointerPress.Reset();
                d.rawPointerPress.Reset();
            }
        }
    }
    if (drag && d.dragging) SendTo<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
    // A handler may have released this pointer meanwhile.
    if (Pointers().count(pointerId)) Pointers()[pointerId] = d;
}

void EventSystem::PointerUp(int pointerId, Vector2 screenPosition) {
    auto it = Pointers().find(pointerId);
    if (it == Pointers().end()) return;
    // A release at a new place is first played as a move, so a drag can still begin or reach its
    // last position. Handlers may release the pointer during that move, hence the second lookup.
    if (it->second.position != screenPosition) {
        PointerMove(pointerId, screenPosition);
        it = Pointers().find(pointerId);
        if (it == Pointers().end()) return;
    }
    PointerEventData d = it->second;
    // Removed before any handler runs, so they see the pointer as up and a nested press with this
    // id starts afresh.
    Pointers().erase(it);
    d.delta = {};
    GameObject* hit = RaycastTop(screenPosition);
    d.pointerCurrentRaycast = hit;
    d.selectedObject = SelectedRef();
    GameObject* press = d.pointerPress.Get();
    SendTo<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Looked up after OnPointerUp ran, so a handler that disabled the object also cancels the
    // click. Releasing over a child, such as the label, still counts because the search goes up.
    if (press && d.eligibleForClick && HandlerOf<IPointerClickHandler>(hit) == press)
        SendTo<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging) SendTo<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
}

void EventSystem::Scroll(Vector2 screenPosition, Vector2 delta) {
    PointerEventData d;
    d.position = screenPosition;
    d.scrollDelta = delta;
    // Needs no press and leaves no record; the nearest scroll handler above the hit takes it, so
    // the wheel works over a button inside a scroll view.
    GameObject* hit = RaycastTop(screenPosition);
    d.pointerCurrentRaycast = hit;
    d.selectedObject = SelectedRef();
    SendUp<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(d); });
}

void EventSystem::TextInput(const std::string& typed) {
    GameObject* o = SelectedRef().Get();
    // Only the selected object itself is asked, not its parents; without a field there the text is
    // dropped.
    if (auto* field = o ? o->GetComponent<InputField>() : nullptr) field->AppendText(typed);
}

bool EventSystem::EditKey(TextEditKey key) {
    GameObject* o = SelectedRef().Get();
    auto* field = o ? o->GetComponent<InputField>() : nullptr;
    // False tells the caller that the key is free for other uses.
    if (!field || !field->IsFocused()) return false;
    if (key == TextEditKey::Backspace) field->Backspace();
    else field->DeactivateInputField();
    return true;
}

}  // namespace dh
