#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace dh {

class ManagerZombies;

// The squeeze the crowd modes put on their spawners: spawns come faster and zombies move
// faster as real time runs out toward timeCrowd and as the player advances wallRoom units.
class CrowdPressure {
public:
    static constexpr float pushPeriod = 0.2f;

    float timeCrowd = 120.0f;
    float wallRoom = 10.0f;
    std::vector<Ref<ManagerZombies>> managerZombies;
    std::vector<float> startMinSpeed;
    float startX = 0.0f;
    float scaleTimer = 1.0f;
    float currentTimerCrowd = 0.0f;
    float markDistTimer = 0.0f;

    // Takes the spawners and the speeds they start with.
    void Take(const std::vector<ManagerZombies*>& spawners, float x);
    // One frame at position x; the clock stands while the game is paused.
    void Update(float x);
};

}  // namespace dh
