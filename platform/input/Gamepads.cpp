/*
 * Turns SDL game controllers into input events by polling. Install starts SDL's controller
 * subsystem and registers Poll as an Input source. Each Poll refreshes SDL, opens new pads,
 * compares every open pad with its remembered state and emits just the differences, then closes
 * the pads that were pulled out. Install, Poll, Uninstall and Connected share one PadState.
 */
#include "platform/input/Gamepads.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace dh {
namespace {

struct PadButton {
    SDL_GameControllerButton button;
    const char* key;
};

constexpr std::array<PadButton, 12> padButtons = {{
    {SDL_CONTROLLER_BUTTON_A, "Pad A"},
    {SDL_CONTROLLER_BUTTON_B, "Pad B"},
    {SDL_CONTROLLER_BUTTON_X, "Pad X"},
    {SDL_CONTROLLER_BUTTON_Y, "Pad Y"},
    {SDL_CONTROLLER_BUTTON_START, "Pad Start"},
    {SDL_CONTROLLER_BUTTON_BACK, "Pad Back"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Pad LB"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Pad RB"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "Pad Up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Pad Down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Pad Left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Pad Right"},
}};

struct PadStick {
    SDL_GameControllerAxis axis;
    const char* name;
    float sign;  // SDL's y axes point down
};

constexpr std::array<PadStick, 4> padSticks = {{
    {SDL_CONTROLLER_AXIS_LEFTX, "Pad LeftX", 1.0f},
    {SDL_CONTROLLER_AXIS_LEFTY, "Pad LeftY", -1.0f},
    {SDL_CONTROLLER_AXIS_RIGHTX, "Pad RightX", 1.0f},
    {SDL_CONTROLLER_AXIS_RIGHTY, "Pad RightY", -1.0f},
}};

struct PadTrigger {
    SDL_GameControllerAxis axis;
    const char* key;
};

constexpr std::array<PadTrigger, 2> padTriggers = {{
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, "Pad LT"},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "Pad RT"},
}};

// A trigger goes down past half its travel and up below a third, so a resting finger does not chatter.
constexpr float triggerDown = 0.5f;
constexpr float triggerUp = 0.33f;
// Stick values are kept to hundredths: the replay files stay short and a still stick sends nothing.
constexpr float stickStep = 0.01f;

// Holds the values last reported for one pad. They start released and centred, so a button already
// held when the pad is opened is reported as a press by the first Read.
struct OpenPad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    std::array<bool, padButtons.size()> buttons{};
    std::array<bool, padTriggers.size()> triggers{};
    std::array<float, padSticks.size()> sticks{};
};

struct PadState {
    bool installed = false;
    int source = 0;
    std::vector<OpenPad> pads;
};

PadState& Pads() {
    static PadState state;
    return state;
}

float AxisValue(SDL_GameController* c, SDL_GameControllerAxis axis) {
    // SDL axes run from -32768 to 32767, so the lowest value would come out just under -1 without
    // the clamp.
    return std::fmax(-1.0f, static_cast<float>(SDL_GameControllerGetAxis(c, axis)) / 32767.0f);
}

void Press(std::vector<InputEvent>& out, bool down, const char* key) {
    out.push_back({down ? InputEventKind::Key : InputEventKind::KeyUp, 0, {}, key});
}

// What changed on one pad since the last poll; a pad pulled out lets go of everything.
void Read(OpenPad& pad, bool attached, std::vector<InputEvent>& out) {
    for (std::size_t i = 0; i < padButtons.size(); ++i) {
        const bool down = attached && SDL_GameControllerGetButton(pad.controller, padButtons[i].button) != 0;
        if (down != pad.buttons[i]) Press(out, down, padButtons[i].key);
        pad.buttons[i] = down;
    }
    for (std::size_t i = 0; i < padTriggers.size(); ++i) {
        const float v = attached ? AxisValue(pad.controller, padTriggers[i].axis) : 0.0f;
        // The threshold depends on the last state: 0.6 puts the trigger down, 0.4 then keeps it
        // down and 0.3 releases it, after which 0.4 is not enough to press it again.
        const bool down = pad.triggers[i] ? v > triggerUp : v > triggerDown;
        if (down != pad.triggers[i]) Press(out, down, padTriggers[i].key);
        pad.triggers[i] = down;
    }
    for (std::size_t i = 0; i < padSticks.size(); ++i) {
        const float raw = attached ? AxisValue(pad.controller, padSticks[i].axis) * padSticks[i].sign : 0.0f;
        // Rounding comes before the comparison, so 0.437 and 0.441 both become 0.44 and the second
        // sends nothing. The exact float comparison works because equal steps give equal values.
        const float v = std::round(raw / stickStep) * stickStep;
        if (v != pad.sticks[i]) out.push_back({InputEventKind::Axis, 0, {v, 0.0f}, padSticks[i].name});
        pad.sticks[i] = v;
    }
}

bool IsOpen(const PadState& s, SDL_JoystickID id) {
    for (const OpenPad& p : s.pads)
        if (p.id == id) return true;
    return false;
}

void OpenNewPads(PadState& s) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // Device indices shift as pads come and go, so an open pad is recognised by its instance
        // id, which stays the same while it is connected.
        if (!SDL_IsGameController(i) || IsOpen(s, SDL_JoystickGetDeviceInstanceID(i))) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        // A pad that fails to open is not remembered, so the next poll tries it again.
        if (!c) continue;
        const char* name = SDL_GameControllerName(c);
        Log::Info(std::string("Pad plugged in: ") + (name ? name : "unnamed"));
        s.pads.push_back({c, SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)), {}, {}, {}});
    }
}

void Poll(std::vector<InputEvent>& out) {
    PadState& s = Pads();
    // With SDL's controller events ignored, the state is refreshed only by an explicit update,
    // which must come before anything is read.
    SDL_GameControllerUpdate();
    OpenNewPads(s);
    for (auto it = s.pads.begin(); it != s.pads.end();) {
        const bool attached = SDL_GameControllerGetAttached(it->controller) == SDL_TRUE;
        // Also read when detached, before the pad is erased: this is what sends the key releases
        // and centred sticks for whatever was still held.
        Read(*it, attached, out);
        if (attached) {
            ++it;
            continue;
        }
        Log::Info("Pad pulled out");
        SDL_GameControllerClose(it->controller);
        it = s.pads.erase(it);
    }
}

}  // namespace

bool Gamepads::Install() {
    PadState& s = Pads();
    // A repeated call must not register Poll again or start the subsystem a second time, as
    // Uninstall undoes each only once.
    if (s.installed) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("Gamepads: no pad support (") + SDL_GetError() + ")");
        return false;
    }
    // The pads are read once per frame here, not through the event queue, so their state is
    // that of the frame's start whoever drains SDL's events.
    SDL_GameControllerEventState(SDL_IGNORE);
    SDL_JoystickEventState(SDL_IGNORE);
    // Set only once the subsystem has started, so a failed Install can be tried again.
    s.installed = true;
    s.source = Input::AddSource(Poll);
    return true;
}

void Gamepads::Uninstall() {
    PadState& s = Pads();
    if (!s.installed) return;
    // Poll is unregistered first so that it cannot read the controllers closed next; these in turn
    // are closed before their subsystem quits.
    Input::RemoveSource(s.source);
    for (OpenPad& p : s.pads) SDL_GameControllerClose(p.controller);
    s = PadState{};
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Counts the pads as of the last poll, so one just plugged in or pulled out shows up after the
// next.
int Gamepads::Connected() { return static_cast<int>(Pads().pads.size()); }

}  // namespace dh
