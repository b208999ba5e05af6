#pragma once

#include <string>

#include "platform/core/Seam.h"

namespace dh {

// The player of the level, as the in-level weapon choice hands it the chosen weapons.
class IPlayerWeapons {
public:
    virtual ~IPlayerWeapons() = default;
    virtual void SelectWeapon(const std::string& idMain, const std::string& idBackup) = 0;
};

// Filled by the game's composition root.
struct PlayerWeaponsSeam {
    static Seam<IPlayerWeapons> player;
};

}  // namespace dh
