#pragma once

#include "run/RunSeams.h"

namespace dh {

// The game run's view of the weapon store's shared state.
class RunWeaponStore final : public IRunWeaponStore {
public:
    int Balance() const override;
    void SetBalance(int balance) override;
    std::string MainWeapon() const override;
    std::string BackupWeapon() const override;
    void Reset() override;
};

}  // namespace dh
