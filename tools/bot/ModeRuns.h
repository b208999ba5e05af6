#pragma once

#include <memory>
#include <string>

#include "tools/bot/BalanceLog.h"
#include "tools/bot/BotPlayer.h"

namespace dh {

class World;

// Plays `runs` runs of one mode from its start screen with the bot: presses the start
// button, fights each level, and opens the start screen again when a run is over. Each
// scene load closes the level before it in the log.
class ModeRuns {
public:
    struct Limits {
        int runs = 3;
        float levelSeconds = 240.0f;  // a level still going after this is left as timed out
    };

    ModeRuns(std::string mode, Limits limits);

    // Runs in the world given; returns the log of what was played.
    BalanceLog Play(World& world);

private:
    void OnSceneLoaded(const std::string& name);
    void CloseLevel();
    void Tick();
    bool IsLevel(const std::string& name) const;
    void PressStart();
    void ReadPrices();

    std::string mode;
    Limits limits;
    BalanceLog log;
    BotPlayer bot;
    bool inLevel = false;
    bool runActive = false;
    bool done = false;
    int run = 0;
    int startInFrames = -1;
    int reopenInFrames = -1;
    LevelRecord current;
    float levelStart = 0.0f;
    float moneySeen = 0.0f;
};

}  // namespace dh
