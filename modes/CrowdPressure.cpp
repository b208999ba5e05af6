/*
 * Turns elapsed real time and distance walked into one scale, from 1 (calm) down to 0 (full
 * pressure), and pushes it to the spawners. Take must run first, as it fills the two lists that
 * Update reads by the same index.
 */
#include "modes/CrowdPressure.h"

#include <algorithm>

#include "modes/ManagerZombies.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

namespace dh {

void CrowdPressure::Take(const std::vector<ManagerZombies*>& spawners, float x) {
    managerZombies.clear();
    startMinSpeed.clear();
    for (ManagerZombies* manager : spawners) {
        managerZombies.emplace_back(manager);
        startMinSpeed.push_back(manager->scaleSpeedMove);
    }
    startX = x;
}

void CrowdPressure::Update(float x) {
    if (Time::timeScale == 0.0f) return;
    // Real seconds: slow motion does not slow the crowd's clock.
    currentTimerCrowd += Time::deltaTime / Time::timeScale;
    // The stronger pressure wins: 30 of 120 seconds gives 0.75, 5 of 10 units gives 0.5, so the
    // scale is 0.5. A zero limit means full pressure at once.
    const float byTime = timeCrowd != 0.0f ? Mathf::Clamp01((timeCrowd - currentTimerCrowd) / timeCrowd) : 0.0f;
    const float byDistance = wallRoom != 0.0f ? 1.0f - Mathf::Clamp01((x - startX) / wallRoom) : 0.0f;
    scaleTimer = std::min(byTime, byDistance);
    if (currentTimerCrowd - markDistTimer <= pushPeriod) return;
    for (size_t i = 0; i < managerZombies.size(); ++i) {
        ManagerZombies* manager = managerZombies[i].Get();
        if (!manager) continue;
        manager->periodScale = scaleTimer;
        manager->scaleSpeedMove = Mathf::Lerp(manager->scaleSpeedMoveMax, startMinSpeed[i], scaleTimer);
    }
    markDistTimer = currentTimerCrowd;
}

}  // namespace dh
