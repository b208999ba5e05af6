#pragma once

#include <functional>

#include "platform/core/Seam.h"

namespace dh {

// The player of the loaded level as the modes and the pause see him.
class ILevelPlayer {
public:
    virtual ~ILevelPlayer() = default;
    virtual bool OnStage() const = 0;
    virtual bool IsDead() const = 0;
    // Makes `listener` the only one told of the player's death.
    virtual void SetDeathListener(std::function<void()> listener) = 0;
    // The player falls as a zombie's last strike would fell him.
    virtual void Die() = 0;
    // Earned by hits in this level.
    virtual float Scores() const = 0;
    virtual float MoneyHits() const = 0;
};

// Filled by the game's composition root.
struct LevelPlayer {
    static Seam<ILevelPlayer> seam;
    // The player when he is on stage, else null.
    static ILevelPlayer* OnStage() {
        ILevelPlayer* player = seam.Get();
        return player && player->OnStage() ? player : nullptr;
    }
};

}  // namespace dh
