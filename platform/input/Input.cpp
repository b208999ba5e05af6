/*
 * Collects input events and turns them into the state that game code queries during a frame.
 * Events wait in one queue, filled by Enqueue and by the sources; Poll moves the queue into the
 * frame list and passes the events one by one to Apply, which updates held keys, pointers, axes
 * and the current device. The queries read that shared state, so their answers change when Poll
 * runs, not when an event is queued. Presses, releases and wheel steps last one frame, while held
 * keys, pointers that are down and axis values carry over.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/core/World.h"

namespace dh {
namespace {

struct InputState {
    std::map<int, Input::Source> sources;
    int nextSourceId = 1;
    std::vector<InputEvent> queued;
    std::vector<InputEvent> frame;
    std::vector<Pointer> pointers;
    std::vector<int> pressed;
    std::vector<int> released;
    std::vector<std::string> heldKeys;
    std::map<std::string, float, std::less<>> axes;
    InputDevice device = InputDevice::Desktop;
    float wheel = 0.0f;
    std::optional<Vector2> mouseCursor;
    Vector2 lastMouse{};
    World* installedOn = nullptr;
    int hookId = 0;
};

// Built on first use, so callers do not depend on the initialisation order of other statics.
InputState& State() {
    static InputState state;
    return state;
}

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

bool FromPad(const InputEvent& e) { return e.kind == InputEventKind::Axis || e.key.starts_with("Pad "); }

// Pointer ids decide between mouse and touch: a press with id 0 gives Desktop, one with id 2 gives
// Touch. Hover, wheel and ordinary keys count as Desktop.
InputDevice DeviceOf(const InputEvent& e) {
    if (FromPad(e)) return InputDevice::Pad;
    const bool pointer = e.kind == InputEventKind::Press || e.kind == InputEventKind::Drag ||
                         e.kind == InputEventKind::Release;
    return pointer && e.id > 0 ? InputDevice::Touch : InputDevice::Desktop;
}

void Apply(InputState& s, const InputEvent& e) {
    // A stick resting at the centre says nothing about who plays.
    if (e.kind != InputEventKind::Axis || std::fabs(e.position.x) > 0.5f) s.device = DeviceOf(e);
    auto held = std::find(s.heldKeys.begin(), s.heldKeys.end(), e.key);
    switch (e.kind) {
    case InputEventKind::Key:
        // A repeated Key event does not add the key twice, so a single KeyUp is enough to end the
        // hold.
        if (held == s.heldKeys.end()) s.heldKeys.push_back(e.key);
        return;
    case InputEventKind::KeyUp:
        if (held != s.heldKeys.end()) s.heldKeys.erase(held);
        return;
    case InputEventKind::Wheel: s.wheel += e.position.y; return;
    case InputEventKind::Axis: s.axes[e.key] = e.position.x; return;
    case InputEventKind::Hover:
        s.mouseCursor = e.position;
        s.lastMouse = e.position;
        return;
    default: break;
    }
    // Only pointer 0 moves the cursor; touches leave it alone, so MouseCursor stays empty on a
    // pure touch device.
    if (e.id == 0) s.mouseCursor = e.position;
    auto it = std::find_if(s.pointers.begin(), s.pointers.end(), [&](const Pointer& p) { return p.id == e.id; });
    switch (e.kind) {
    case InputEventKind::Press:
        // A press for an id that is already down restarts that pointer at the new place, which
        // keeps ids unique in the list.
        if (it == s.pointers.end()) s.pointers.push_back({e.id, e.position, e.position});
        else *it = {e.id, e.position, e.position};
        s.pressed.push_back(e.id);
        break;
    case InputEventKind::Drag:
        if (it != s.pointers.end()) it->position = e.position;
        break;
    case InputEventKind::Release:
        if (it != s.pointers.end()) s.pointers.erase(it);
        s.released.push_back(e.id);
        break;
    default: return;
    }
    // Touches count here too, so MousePosition still gives the place of the release after the last
    // finger has lifted.
    s.lastMouse = e.position;
}

// The pointer mouse-style queries follow: the mouse when it is down, else the first touch.
const Pointer* PrimaryPointer() {
    const auto& pointers = State().pointers;
    if (const Pointer* mouse = Input::FindPointer(0)) return mouse;
    return pointers.empty() ? nullptr : &pointers.front();
}

}  // namespace

int Input::Install(World& world) {
    InputState& s = State();
    // A second hook on the same world would run Poll twice in one phase, and the second run would
    // wipe the events of the first.
    if (s.installedOn == &world) return s.hookId;
    s.installedOn = &world;
    s.hookId = world.AddPhaseHook(FramePhase::Input, [] { Poll(); });
    return s.hookId;
}

int Input::AddSource(Source source) {
    InputState& s = State();
    const int id = s.nextSourceId++;
    s.sources[id] = std::move(source);
    return id;
}

void Input::RemoveSource(int id) { State().sources.erase(id); }

void Input::Enqueue(InputEvent event) { State().queued.push_back(std::move(event)); }

void Input::Poll() {
    InputState& s = State();
    s.frame.clear();
    s.pressed.clear();
    s.released.clear();
    s.wheel = 0.0f;
    // Sources append behind what Enqueue has already queued, in the order of their ids. The swap
    // below then leaves the queue empty, since the frame list was cleared above.
    for (auto& [id, source] : s.sources) source(s.queued);
    s.frame.swap(s.queued);
    for (const InputEvent& e : s.frame) Apply(s, e);
}

const std::vector<InputEvent>& Input::FrameEvents() { return State().frame; }

// Searches the frame's events rather than the held keys, so a key that goes down and up within one
// frame is still seen.
bool Input::GetKeyDown(std::string_view key) {
    for (const InputEvent& e : State().frame)
        if (e.kind == InputEventKind::Key && e.key == key) return true;
    return false;
}

bool Input::GetKeyUp(std::string_view key) {
    for (const InputEvent& e : State().frame)
        if (e.kind == InputEventKind::KeyUp && e.key == key) return true;
    return false;
}

bool Input::GetKey(std::string_view key) {
    const auto& held = State().heldKeys;
    return std::find(held.begin(), held.end(), key) != held.end();
}

float Input::WheelDelta() { return State().wheel; }

float Input::GetAxis(std::string_view axis) {
    const auto& axes = State().axes;
    const auto it = axes.find(axis);
    return it != axes.end() ? it->second : 0.0f;
}

InputDevice Input::Device() { return State().device; }
void Input::SetDevice(InputDevice device) { State().device = device; }

std::optional<Vector2> Input::MouseCursor() { return State().mouseCursor; }

const std::vector<Pointer>& Input::Pointers() { return State().pointers; }

// The result points into the pointer list, so it must not be kept past the next Poll or Reset.
const Pointer* Input::FindPointer(int id) {
    for (const Pointer& p : State().pointers)
        if (p.id == id) return &p;
    return nullptr;
}

bool Input::PointerPressedThisFrame(int id) { return Contains(State().pressed, id); }
bool Input::PointerReleasedThisFrame(int id) { return Contains(State().released, id); }

bool Input::GetMouseButton() { return PrimaryPointer() != nullptr; }

bool Input::GetMouseButtonDown() {
    const auto& pressed = State().pressed;
    if (pressed.empty()) return false;
    const Pointer* primary = PrimaryPointer();
    // With no pointer left down, the press was also released in this frame and still counts. With
    // finger 1 held, a new press of finger 2 gives false, because the primary pointer is 1.
    return primary ? Contains(pressed, primary->id) : true;
}

bool Input::GetMouseButtonUp() {
    // A lifted finger counts once no pointer is left down; a release of the mouse counts even
    // while fingers stay down.
    return !State().released.empty() && (PrimaryPointer() == nullptr || Contains(State().released, 0));
}

Vector2 Input::MousePosition() {
    if (const Pointer* p = PrimaryPointer()) return p->position;
    return State().lastMouse;
}

void Input::Reset() {
    InputState& s = State();
    // Drops the sources as well and restarts their ids at 1, so ids handed out earlier must not be
    // used afterwards.
    s = InputState{};
}

}  // namespace dh
