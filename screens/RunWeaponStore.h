#pragma once

#include "run/RunSeams.h"

namespace dh {

// The weapon store's chosen weapons as the player takes them up.
class RunWeaponStore final : public IRunWeaponStore {
public:
    std::string MainWeapon() const override;
    std::string BackupWeapon() const override;
};

}  // namespace dh
