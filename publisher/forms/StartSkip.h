#pragma once

namespace KorvelGame {

// On starts after the first (consent given at an earlier start) a click or a key skips
// the publisher's logo and the health notice once each has been up a second; the first
// start shows them for their whole time.
class StartSkip {
public:
    static constexpr float minimumShown = 1.0f;

    // Set by the start-up chain when it finds the consent of an earlier start.
    static void Allow(bool allowed);
    static bool Allowed();
    // True when this frame's input skips a notice opened at real time `openedAt`.
    static bool Asked(float openedAt);
};

}  // namespace KorvelGame
