#pragma once

namespace KorvelGame {

// The game pause a form enters while it covers the game: time stands still until the
// last form that paused it resumes it, and then runs at the speed it had.
class GamePause {
public:
    static void Pause();
    static void Resume();
    static bool IsPaused() { return Depth() > 0; }

private:
    static int& Depth();
    static float& TimeScale();
};

}  // namespace KorvelGame
