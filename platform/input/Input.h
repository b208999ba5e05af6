#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/input/InputEvent.h"

namespace dh {

class World;

// A pointer that is down: its id, where it is now and where it went down.
// What the player last used: the keys and mouse of a desktop, a touch screen or a pad.
enum class InputDevice { Desktop, Touch, Pad };

struct Pointer {
    int id = 0;
    Vector2 position{};
    Vector2 pressPosition{};
};

// The input of the current frame. Sources (the window, a replay file, tests) queue events;
// the World's Input phase takes them in, so every component sees the same state for the
// whole frame.
class Input {
public:
    // Something that adds its events for the frame about to run.
    using Source = std::function<void(std::vector<InputEvent>& out)>;

    // Adds the Input phase hook to `world`; returns the hook id.
    static int Install(World& world);
    static int AddSource(Source source);
    static void RemoveSource(int id);
    // Queues an event for the next Input phase.
    static void Enqueue(InputEvent event);

    // This frame's events in arrival order.
    static const std::vector<InputEvent>& FrameEvents();
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);
    // Held since its Key event and until its KeyUp.
    static bool GetKey(std::string_view key);
    // Wheel steps of this frame, positive away from the user.
    static float WheelDelta();
    // Where the mouse cursor was last seen (hover, press or drag of pointer 0); none
    // before the mouse has moved, as on a touch screen.
    static std::optional<Vector2> MouseCursor();
    // A pad stick's last value (Axis events), 0 before it moved.
    static float GetAxis(std::string_view axis);
    // The device of the latest key, pointer or stick event; set with SetDevice before any
    // (a touch screen starts as Touch).
    static InputDevice Device();
    static void SetDevice(InputDevice device);
    // Escape, or the back button of a phone.
    static bool BackPressed() { return GetKeyDown("Escape"); }

    static const std::vector<Pointer>& Pointers();
    static const Pointer* FindPointer(int id);
    static bool PointerPressedThisFrame(int id);
    static bool PointerReleasedThisFrame(int id);

    // Mouse-style access: pointer 0, or the first touch when no mouse is down.
    static bool GetMouseButton();
    static bool GetMouseButtonDown();
    static bool GetMouseButtonUp();
    static Vector2 MousePosition();

    // Runs the Input phase by hand (the installed hook calls this).
    static void Poll();
    static void Reset();
};

}  // namespace dh
