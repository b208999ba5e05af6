#pragma once

#include "run/RunSeams.h"

namespace dh {

// The player's carried values as the game run saves and restores them.
class RunPlayer final : public IRunPlayer {
public:
    int CurrentHealth() const override;
    void SetCurrentHealth(int health) override;
    int Skin() const override;
    void SetSkin(int skin) override;
    void SwitchSkin() override;
    void ResetWeapon() override;
};

}  // namespace dh
