#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

namespace dh {

class Player;
class ZombieInHome;

// A simple scripted player that plays through the real input queue, as a mouse and
// keyboard would: aims at the nearest living zombie, holds the trigger, reloads an empty
// magazine, kicks what comes close, and walks on (through a door when one is offered)
// when nothing is left to shoot.
class BotPlayer {
public:
    // Distance at which a zombie gets the boot rather than only bullets.
    static constexpr float kickReach = 2.6f;

    explicit BotPlayer(bool walksOn) : walksOn(walksOn) {}

    // The events of the frame about to run.
    void Frame(std::vector<InputEvent>& out);

private:
    void Fight(const Player& player, const ZombieInHome& zombie, std::vector<InputEvent>& out);
    void Advance(Player& player, std::vector<InputEvent>& out);
    void StopFiring(std::vector<InputEvent>& out);
    void Walk(bool on, std::vector<InputEvent>& out);
    void Tap(const char* key, std::vector<InputEvent>& out);

    bool walksOn;
    bool firing = false;
    bool walking = false;
    int heldFrames = 0;
    int sinceKick = 0;
    int sinceUse = 0;
    Vector2 cursor{};
    std::vector<const char*> releaseNext;
};

}  // namespace dh
