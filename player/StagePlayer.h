#pragma once

#include "run/LevelPlayer.h"

namespace dh {

// The player of the loaded scene as the game modes and the pause see him.
class StagePlayer final : public ILevelPlayer {
public:
    bool OnStage() const override;
    bool IsDead() const override;
    void SetDeathListener(std::function<void()> listener) override;
    void Die() override;
    float Scores() const override;
    float MoneyHits() const override;
};

}  // namespace dh
