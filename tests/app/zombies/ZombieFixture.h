#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "characters/ZombieInHome.h"
#include "characters/lab/ScriptedTurret.h"
#include "characters/lab/StandInTarget.h"
#include "platform/core/Vector.h"
#include "player/Player.h"
#include "tests/app/zombies/LabGun.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {

// A room with the physics floor, a stand-in target far to the left (or the shipped player),
// a gun that fires only when told to, and zombies of the shipped templates at the given places.
class ZombieFixture : public WorldFixture {
protected:
    struct Placed {
        std::string kind;
        Vector2 at;
    };

    void SetUp() override;

    void Load(const std::vector<Placed>& zombies);
    // As Load, with the shipped player standing at `playerAt` in place of the stand-in.
    void LoadWithPlayer(const std::vector<Placed>& zombies, Vector2 playerAt);
    // The zombie made from the i-th placement.
    ZombieInHome* Zombie(int index) const;
    // One ray of the lab rifle from `from` through `target`, stopping at its first contact.
    void ShootAt(Vector2 from, Vector2 target) { LabGun::Shoot(*gun, from, target); }
    // One ray from 3 units to the left of `target`.
    void ShootAt(Vector2 target) { ShootAt(target + Vector2{-3.0f, 0.0f}, target); }
    static Vector2 PartPosition(const ZombieInHome& zombie, const std::string& name);

    StandInTarget* target = nullptr;
    Player* player = nullptr;
    ScriptedTurret* gun = nullptr;

private:
    void LoadRoom(const std::vector<Placed>& zombies, const nlohmann::json& targetObject);
};

}  // namespace dh::test
