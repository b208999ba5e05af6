#include "platform/ui/UiSystem.h"

#include <optional>
#include <string>
#include <string_view>

#include <SDL.h>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigation.h"

namespace dh {

namespace {

struct UiHooks {
    World* world = nullptr;
    int inputHook = 0;
    int paintHook = 0;
    bool watching = false;
    // Text typed since the last Input phase; the display's event loop does not carry it.
    std::string typed;
};

UiHooks& Hooks() {
    static UiHooks hooks;
    return hooks;
}

bool Held(std::string_view left, std::string_view right) { return Input::GetKey(left) || Input::GetKey(right); }

// Arrows and Tab on the keyboard, the d-pad on a pad.
std::optional<FocusNavigation::Move> MoveOf(const std::string& key) {
    using Move = FocusNavigation::Move;
    if (key == "Up" || key == "Pad Up") return Move::Up;
    if (key == "Down" || key == "Pad Down") return Move::Down;
    if (key == "Left" || key == "Pad Left") return Move::Left;
    if (key == "Right" || key == "Pad Right") return Move::Right;
    if (key == "Tab") return Held("Left Shift", "Right Shift") ? Move::Previous : Move::Next;
    return std::nullopt;
}

// Alt+Enter is the window's, not a press.
bool Submits(const std::string& key) {
    return ((key == "Return" || key == "Keypad Enter") && !Held("Left Alt", "Right Alt")) || key == "Pad A";
}

void DeliverKey(const std::string& key) {
    const bool toUi = !FocusNavigation::GameHoldsKeys();
    if (key == "Backspace") EventSystem::EditKey(TextEditKey::Backspace);
    else if (Submits(key)) {
        if (!EventSystem::EditKey(TextEditKey::Submit) && toUi) FocusNavigation::Submit();
    }
    // Escape first ends typing; otherwise it is the back key, as are the pad's B in menus
    // and its Start anywhere (the pause of a fight).
    else if (key == "Escape") {
        if (!EventSystem::EditKey(TextEditKey::Cancel)) BackKey::Press();
    } else if (key == "Pad Start" || (key == "Pad B" && toUi)) BackKey::Press();
    else if (const auto move = MoveOf(key); move && toUi) FocusNavigation::Step(*move);
}

// Called by SDL while the display pumps its events, on the main thread.
int WatchText(void*, SDL_Event* e) {
    if (e->type == SDL_TEXTINPUT) Hooks().typed += e->text.text;
    // SDL ignores the return value of an event watch.
    return 1;
}

}  // namespace

void UiSystem::Install(World& world) {
    UiHooks& h = Hooks();
    if (h.world == &world) return;
    h.world = &world;
    h.inputHook = world.AddPhaseHook(FramePhase::Input, [] {
        UiHooks& hooks = Hooks();
        if (!hooks.typed.empty()) {
            const std::string text = std::move(hooks.typed);
            hooks.typed.clear();
            EventSystem::TextInput(text);
        }
        Deliver(Input::FrameEvents());
    });
    h.paintHook = world.AddPhaseHook(FramePhase::Framework, [] {
        CanvasPainter::PaintAll();
        FocusNavigation::Paint();
    });
    if (!h.watching) {
        SDL_AddEventWatch(WatchText, nullptr);
        h.watching = true;
    }
}

void UiSystem::Deliver(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) {
        switch (e.kind) {
        case InputEventKind::Press:
            FocusNavigation::HideFocus();
            EventSystem::PointerDown(e.id, e.position);
            break;
        case InputEventKind::Drag: EventSystem::PointerMove(e.id, e.position); break;
        case InputEventKind::Release: EventSystem::PointerUp(e.id, e.position); break;
        case InputEventKind::Key: DeliverKey(e.key); break;
        case InputEventKind::KeyUp:
        case InputEventKind::Hover:
        case InputEventKind::Wheel:
            if (const auto cursor = Input::MouseCursor()) EventSystem::Scroll(*cursor, {0.0f, e.position.y});
            break;
        case InputEventKind::Axis: break;
        }
    }
}

void UiSystem::Reset() {
    UiHooks& h = Hooks();
    // The stored pointer is compared with the current world before use, because its world may
    // already be gone.
    if (h.world && World::Exists() && &World::Current() == h.world) {
        h.world->RemovePhaseHook(h.inputHook);
        h.world->RemovePhaseHook(h.paintHook);
    }
    if (h.watching) SDL_DelEventWatch(WatchText, nullptr);
    // Forgetting the world lets Install accept the same one again; text not yet delivered is
    // dropped.
    h = UiHooks{};
}

}  // namespace dh
