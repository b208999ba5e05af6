#pragma once

#include <string>

namespace dh {

// The player of the level, as the in-level weapon choice hands it the chosen weapons.
class IPlayerWeapons {
public:
    virtual ~IPlayerWeapons() = default;
    virtual void SelectWeapon(const std::string& idMain, const std::string& idBackup) = 0;
};

// Filled by the player's layer when it registers; empty means no player to hand weapons to.
struct PlayerWeaponsSeam {
    static IPlayerWeapons* player;
};

}  // namespace dh
