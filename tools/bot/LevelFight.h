#pragma once

#include <string>

#include "tools/bot/BotPlayer.h"

namespace dh {

class World;

// One level played by the bot for a length of wall-clock time, frames paced to real time
// so that the sound device hears the fight as a player would.
class LevelFight {
public:
    LevelFight(std::string scene, float seconds) : scene(std::move(scene)), seconds(seconds), bot(false) {}

    void Play(World& world);

private:
    std::string scene;
    float seconds;
    BotPlayer bot;
};

}  // namespace dh
