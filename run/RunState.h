#pragma once

#include <string>

namespace dh {

// The plain state of a game run of one mode, shared by every scene: what the screens read
// and the start screen and the modes above change. Every save key of a run is the mode's
// name followed by a suffix.
struct RunState {
    static constexpr const char* NONE = "none";

    static std::string gameMode;
    static int numLives;
    static std::string idFormHigscores;
    static int currentCorridor;
    static int startLoadedCorridor;
    static int scores;
    static int markStartTime;
    static int kills;
    static int allMoney;
    static int scoresBest;
    static bool pauseGame;

    static void AddLive();
    static void ApplicationFocus(bool hasFocus);
    static int CurrentLevel(const std::string& nameLevel);
    static void ResetStatics();
    // The save key of the running mode.
    static std::string ModeKey(const char* suffix) { return gameMode + suffix; }
    // The stored playing time under `key` plus the time since the last level started.
    static int TimeLives(const std::string& key);
};

}  // namespace dh
