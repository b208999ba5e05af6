#pragma once

#include <string>

namespace dh {

// The plain state of a game run of one mode, shared by every scene: what the screens read
// and the start screen and the modes above change. Every save key of a run is the mode's
// name followed by a suffix.
struct RunState {
    static constexpr const char* NONE = "none";

    static std::string& GameMode();
    static int& NumLives();
    static std::string& IdFormHigscores();
    static int& CurrentCorridor();
    static int& StartLoadedCorridor();
    static int& Scores();
    static int& MarkStartTime();
    static int& Kills();
    static int& AllMoney();
    static int& ScoresBest();
    static bool& PauseGame();

    static void AddLive();
    static void ApplicationFocus(bool hasFocus);
    static int CurrentLevel(const std::string& nameLevel);
    // The save key of the running mode.
    static std::string ModeKey(const char* suffix) { return GameMode() + suffix; }
    // The stored playing time under `key` plus the time since the last level started.
    static int TimeLives(const std::string& key);
};

// The run of the mode being played, as every scene reads it.
struct RunProgress {
    std::string gameMode = RunState::NONE;
    int numLives = 0;
    std::string idFormHigscores;
    int currentCorridor = 0;
    int startLoadedCorridor = 0;
    int scores = 0;
    int markStartTime = 0;
    int kills = 0;
    int allMoney = 0;
    int scoresBest = 0;
    bool pauseGame = false;
};

}  // namespace dh
