/*
 * Builds small scenes as JSON for zombie tests and finds their objects again by name. Both load
 * methods hand their target's description to LoadRoom, which lists floor, target and zombies,
 * loads them as one scene, adds the gun and runs one step. Only after that do they fetch the
 * component that the tests will use.
 */
#include "tests/app/zombies/ZombieFixture.h"

#include <nlohmann/json.hpp>

#include "app/Modules.h"
#include "gore/splicing/RigidbodyRender.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace dh::test {

void ZombieFixture::SetUp() {
    RegisterAllTypes();
    WorldFixture::SetUp();
}

void ZombieFixture::Load(const std::vector<Placed>& zombies) {
    LoadRoom(zombies, {{"name", "Target"}, {"position", {-30, 0, 0}}, {"components", {{{"type", "StandInTarget"}}}}});
    // A fatal assertion returns from LoadRoom alone, so without this check the lookup below would
    // go on after a failed load and could dereference null.
    if (HasFatalFailure()) return;
    target = GameObject::Find("Target")->GetComponent<StandInTarget>();
}

void ZombieFixture::LoadWithPlayer(const std::vector<Placed>& zombies, Vector2 playerAt) {
    LoadRoom(zombies, {{"template", "player"}, {"name", "Player"}, {"position", {playerAt.x, playerAt.y, 0}}});
    if (HasFatalFailure()) return;
    player = GameObject::Find("Player")->GetComponent<Player>();
}

void ZombieFixture::LoadRoom(const std::vector<Placed>& zombies, const nlohmann::json& targetObject) {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"name", "Ragdoll Floor"},
                       {"layer", "Floor"},
                       {"position", {0, -20.5, 0}},
                       {"components", {{{"type", "BoxCollider2D"}, {"size", {400, 1}}}}}});
    objects.push_back(targetObject);
    // The index becomes part of the name, which Zombie() rebuilds: the first placement is "Zombie
    // 0".
    for (std::size_t i = 0; i < zombies.size(); ++i)
        objects.push_back({{"template", "zombies/" + zombies[i].kind},
                           {"name", "Zombie " + std::to_string(i)},
                           {"position", {zombies[i].at.x, zombies[i].at.y, 0}}});
    ASSERT_TRUE(world->LoadSceneFromJson("zombie_test", {{"objects", objects}}, "zombie_test.json"))
        << (log->Messages().empty() ? std::string() : log->Messages().front().text);
    gun = &LabGun::Add();
    Step(1);
}

ZombieInHome* ZombieFixture::Zombie(int index) const {
    GameObject* o = GameObject::Find("Zombie " + std::to_string(index));
    return o ? o->GetComponent<ZombieInHome>() : nullptr;
}

Vector2 ZombieFixture::PartPosition(const ZombieInHome& zombie, const std::string& name) {
    // Empty references are skipped and the first match wins. With no match the test is marked
    // failed but keeps running, with a default vector as the position.
    for (const Ref<SpriteRenderer>& r : zombie.spritesRigidbodies)
        if (r && RigidbodyRender::PartName(r->GetGameObject().Name()) == name) return r->GetTransform().Position().XY();
    ADD_FAILURE() << "no part " << name;
    return {};
}

}  // namespace dh::test
