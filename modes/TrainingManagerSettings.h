#pragma once

namespace dh {

// What the player chose for training: seconds between spawns, zombies on stage at once,
// and whether he cannot be hurt.
struct TrainingManagerSettings {
    float periodAdd = 0.0f;
    int limitOnStage = 1;
    bool godMode = false;
};

}  // namespace dh
