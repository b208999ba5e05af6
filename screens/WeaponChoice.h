#pragma once

#include <string>

namespace dh {

// The main and backup pair: choosing the other slot's weapon swaps the two.
struct WeaponChoice {
    static void ChooseMain(std::string& main, std::string& backup, const std::string& weaponId) {
        if (weaponId == backup) backup = main;
        main = weaponId;
    }
    static void ChooseBackup(std::string& main, std::string& backup, const std::string& weaponId) {
        ChooseMain(backup, main, weaponId);
    }
};

}  // namespace dh
