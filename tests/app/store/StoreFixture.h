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

// A world with every game type registered, for the shipped start screens and their stores:
// the room mode's start screen has the weapon store (a free pistol, a deagle for 900, a
// shotgun for 500, an axe for 300 ...) and the lives store with its four hearts.
class StoreFixture : public WorldFixture {
protected:
    // The run reaches the store's balance through its seam, as in the game.
    void SetUp() override;
    void TearDown() override;

    // Loads the shipped scene `name` ("clearing_start"), with `edit` applied to its document first.
    void LoadShipped(const std::string& name, const std::function<void(nlohmann::json&)>& edit = {});
    // Loads the shipped room start screen, with `edit` applied to its StoreWeapons data first.
    void LoadStore(const std::function<void(nlohmann::json&)>& edit = {});
    // The first component of `type` in the scene document `scene`; throws when none.
    static nlohmann::json& ComponentOf(nlohmann::json& scene, const std::string& type);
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
