#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "screens/RunWeaponStore.h"
#include "tests/support/WorldFixture.h"

namespace dh {
class GameObject;
class StoreWeapons;
class WeaponOfStore;
}  // namespace dh

namespace dh::test {

// A world with the store layer registered and the store fixture scene: a store "room"
// with a free pistol, a revolver for 300, a shotgun for 500 and a removed weapon, and a
// lives store with four buttons.
class StoreFixture : public WorldFixture {
protected:
    // The run reaches the store's balance through its seam, as in the game.
    void SetUp() override;
    void TearDown() override;

    // Loads the fixture scene, with `edit` applied to its StoreWeapons data first.
    void LoadStore(const std::function<void(nlohmann::json&)>& edit = {});
    static GameObject& Object(const std::string& path);
    static WeaponOfStore& Cell(const std::string& name);
    static std::string Text(const std::string& path);
    static void Press(const std::string& path);
    // Opens the weapon and chooses it as main or backup.
    void Choose(const std::string& cellName, bool asMain) const;

    StoreWeapons* store = nullptr;
    RunWeaponStore runStore;
};

}  // namespace dh::test
