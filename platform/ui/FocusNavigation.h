#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace dh {

class GameObject;

// Drives the controls on screen without a pointer: a key or a pad's d-pad moves a focus
// among the controls a tap could reach (a covered screen never takes it), Enter presses
// the focused one as a click does, and Left and Right change a focused slider. Inside a
// scroll view the arrows scroll the next control into sight. The focus
// is drawn as a frame around the control from the first move until the pointer is used.
class FocusNavigation {
public:
    enum class Move { Up, Down, Left, Right, Next, Previous };

    static void Step(Move move);
    // Presses the focused control; with none shown yet it only shows the focus.
    static void Submit();
    // The pointer was used: the frame is hidden until the next move.
    static void HideFocus();

    static GameObject* Focused() { return FocusedRef().Get(); }
    static bool FocusShown() { return FrameShown(); }
    // The controls a press could reach, in reading order (top to bottom, left to right).
    static std::vector<GameObject*> Reachable();

    // While the game plays with the keys (a fight), arrows, Tab and Enter are its own.
    static void SetGameHoldsKeys(bool holds) { HoldsKeys() = holds; }
    static bool GameHoldsKeys() { return HoldsKeys(); }

    // Keeps the focus on screen (a new screen gets its first control) and queues its frame.
    static void Paint();

    // The pointer id the presses of Submit use, apart from the mouse and the touches.
    static constexpr int pointerId = -1;

private:
    static void Focus(GameObject* object);
    // Of a non-empty list in reading order: the one marked DefaultFocus, else the first.
    static GameObject* FirstOnScreen(const std::vector<GameObject*>& controls);
    static bool FocusStillReachable();

    static Ref<GameObject>& FocusedRef();
    static bool& FrameShown();
    static bool& HoldsKeys();
};

}  // namespace dh
