#include "platform/ui/UiSystem.h"

#include <string>

#include <SDL.h>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/EventSystem.h"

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

// Called by SDL while the display pumps its events, on the main thread.
int WatchText(void*, SDL_Event* e) {
    if (e->type == SDL_TEXTINPUT) Hooks().typed += e->text.text;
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
    h.paintHook = world.AddPhaseHook(FramePhase::Framework, [] { CanvasPainter::PaintAll(); });
    if (!h.watching) {
        SDL_AddEventWatch(WatchText, nullptr);
        h.watching = true;
    }
}

void UiSystem::Deliver(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) {
        switch (e.kind) {
        case InputEventKind::Press: EventSystem::PointerDown(e.id, e.position); break;
        case InputEventKind::Drag: EventSystem::PointerMove(e.id, e.position); break;
        case InputEventKind::Release: EventSystem::PointerUp(e.id, e.position); break;
        case InputEventKind::Key:
            if (e.key == "Backspace") EventSystem::EditKey(TextEditKey::Backspace);
            else if (e.key == "Return" || e.key == "Keypad Enter") EventSystem::EditKey(TextEditKey::Submit);
            // Escape first ends typing; otherwise it is the back key.
            else if (e.key == "Escape" && !EventSystem::EditKey(TextEditKey::Cancel)) BackKey::Press();
            break;
        case InputEventKind::KeyUp:
        case InputEventKind::Hover:
        case InputEventKind::Wheel: break;
        }
    }
}

void UiSystem::Reset() {
    UiHooks& h = Hooks();
    if (h.world && World::Exists() && &World::Current() == h.world) {
        h.world->RemovePhaseHook(h.inputHook);
        h.world->RemovePhaseHook(h.paintHook);
    }
    if (h.watching) SDL_DelEventWatch(WatchText, nullptr);
    h = UiHooks{};
}

}  // namespace dh
