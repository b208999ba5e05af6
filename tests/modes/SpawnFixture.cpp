/*
 * Builds the scene for the spawner tests and finds its parts again. Load writes the templates and
 * the room as JSON, Spawner picks a spawner from the room by position, and Spawned collects the
 * zombies that a spawner has handed over.
 */
#include "tests/modes/SpawnFixture.h"

#include "modes/ManagerZombies.h"
#include "modes/ModesTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace dh::test {

using nlohmann::json;

void SpawnedZombieDouble::OnSpawned(IZombieListener& owner, float speed, DataAsset* kind) {
    // Only the address is kept, so the double may report back only while its spawner exists. A set
    // listener also marks a spawned copy, as opposed to a template.
    listener = &owner;
    scaleSpeed = speed;
    character = kind;
}

void SpawnFixture::SetUp() {
    WorldFixture::SetUp();
    RegisterModesTypes();
    TypeRegistry::Instance().Register<SpawnedZombieDouble, Behaviour>("SpawnedZombieDouble");
}

json SpawnFixture::Row(const std::string& templateName, float priority) {
    return {{"priority", priority}, {"zombie", "Templates/" + templateName}};
}

void SpawnFixture::Load(const std::vector<json>& spawners, const json& room) {
    json components = json::array();
    // Each entry is copied, so adding the type leaves the caller's JSON untouched. The order is
    // kept, and Spawner(index) relies on it.
    for (json spawner : spawners) {
        spawner["type"] = "ManagerZombies";
        components.push_back(spawner);
    }
    if (!room.is_null()) {
        json controller = room;
        controller["type"] = "ZombiesInRoom";
        components.push_back(controller);
    }
    auto zombie = [](const std::string& name) {
        return json{{"name", name}, {"components", json::array({{{"type", "SpawnedZombieDouble"}}})}};
    };
    json scene = {
        {"objects",
         json::array({{{"name", "Templates"},
                       {"active", false},
                       {"children", json::array({zombie("Walker"), zombie("Runner")})}},
                      {{"name", "Room"}, {"position", json::array({10, 0, 0})}, {"components", components}}})}};
    ASSERT_TRUE(world->LoadSceneFromJson("spawn", scene, "spawn.json"));
}

ManagerZombies& SpawnFixture::Spawner(size_t index) const {
    return *GameObject::Find("Room")->GetComponents<ManagerZombies>().at(index);
}

std::vector<SpawnedZombieDouble*> SpawnFixture::Spawned() const {
    std::vector<SpawnedZombieDouble*> found;
    World::Current().ForEachObject(
        [&](GameObject& o) {
            auto* zombie = o.GetComponent<SpawnedZombieDouble>();
            // Templates have no listener and are skipped. Death does not clear it, so dead copies
            // stay in the list while their object exists.
            if (zombie && zombie->listener) found.push_back(zombie);
        },
        true);
    return found;
}

}  // namespace dh::test
