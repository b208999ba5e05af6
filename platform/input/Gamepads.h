#pragma once

namespace dh {

// The pads plugged in, through SDL's game controller API: each Input phase opens the pads
// plugged in since the last, lets go of those pulled out, and turns what changed into
// events: "Pad A", "Pad B", "Pad X", "Pad Y", "Pad Start", "Pad Back", "Pad LB", "Pad RB",
// the d-pad's "Pad Up" / "Down" / "Left" / "Right" and the triggers "Pad LT" / "Pad RT" as
// keys, and the sticks as axes "Pad LeftX", "Pad LeftY", "Pad RightX", "Pad RightY".
// Being events, pad play is recorded and replayed like the keys.
class Gamepads {
public:
    // Adds the pads as an input source; false (logged) when SDL has no pad support.
    static bool Install();
    static void Uninstall();
    static int Connected();
};

}  // namespace dh
