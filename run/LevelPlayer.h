#pragma once

#include <functional>

namespace dh {

// The player of the loaded level as the modes and the pause see him. The player fills
// this seam when his part registers; while it is empty there is no player on stage.
class ILevelPlayer {
public:
    virtual ~ILevelPlayer() = default;
    virtual bool OnStage() const = 0;
    virtual bool IsDead() const = 0;
    // Makes `listener` the only one told of the player's death.
    virtual void SetDeathListener(std::function<void()> listener) = 0;
    // Earned by hits in this level.
    virtual float Scores() const = 0;
    virtual float MoneyHits() const = 0;
};

struct LevelPlayer {
    static ILevelPlayer* seam;
    // The seam when a player is on stage, else null.
    static ILevelPlayer* OnStage() { return seam && seam->OnStage() ? seam : nullptr; }
};

}  // namespace dh
