#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "characters/ISpawnedZombie.h"
#include "characters/IZombieListener.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"
#include "tests/support/WorldFixture.h"

namespace dh {
class ManagerZombies;
class ZombieInHome;
}  // namespace dh

namespace dh::test {

// Stands in for the zombie body: remembers what its spawner handed it and reports back
// to it the way the body does.
class SpawnedZombieDouble final : public Behaviour, public ISpawnedZombie {
public:
    IZombieListener* listener = nullptr;
    float scaleSpeed = 0.0f;
    DataAsset* character = nullptr;
    static void Reflect(TypeBuilder<SpawnedZombieDouble>&) {}
    void OnSpawned(IZombieListener& owner, float speed, DataAsset* kind) override;
    // The body passes itself; the spawner only compares identities.
    ZombieInHome& AsZombie() { return reinterpret_cast<ZombieInHome&>(*this); }
    void Die() { listener->OnZombieDeath(AsZombie()); }
    void Vanish() { listener->OnZombieDestroy(AsZombie()); }
    void BreakLegs() { listener->OnSwitchStandBreakLeg(AsZombie()); }
};

// A scene with a hidden zombie template and one object holding the spawners (and, when
// given, the room controller).
class SpawnFixture : public WorldFixture {
protected:
    void SetUp() override;
    // `spawners` are ManagerZombies data; rows name "Templates/Walker" or "Templates/Runner".
    void Load(const std::vector<nlohmann::json>& spawners, const nlohmann::json& room = nullptr);
    ManagerZombies& Spawner(size_t index) const;
    // The living copies, oldest first.
    std::vector<SpawnedZombieDouble*> Spawned() const;
    static nlohmann::json Row(const std::string& templateName, float priority);
};

}  // namespace dh::test
