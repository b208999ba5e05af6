/*
 * Builds the small scene shared by the zombie tests and gives them ways to find and shoot its
 * zombies. SetUp prepares the types and the world. Load then creates the floor, target, gun and
 * zombies from JSON and fills in `target` and `gun`, so it must run before ShootAt. Zombies are
 * found again by the names that Load gives them.
 */
#include "tests/app/zombies/ZombieFixture.h"

#include <nlohmann/json.hpp>

#include "app/Modules.h"
#include "characters/WeaponCartridge.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace dh::test {

void ZombieFixture::SetUp() {
    // Scene JSON names its components by type, so the types are registered before anything is
    // loaded.
    RegisterAllTypes();
    WorldFixture::SetUp();
}

void ZombieFixture::Load(const std::vector<Placed>& zombies) {
    nlohmann::json objects = nlohmann::json::array();
    // The box is 1 high and centred at -20.5, so its upper face lies at y = -20. It reaches from x
    // = -200 to 200.
    objects.push_back({{"name", "Ragdoll Floor"},
                       {"layer", "Floor"},
                       {"position", {0, -20.5, 0}},
                       {"components", {{{"type", "BoxCollider2D"}, {"size", {400, 1}}}}}});
    objects.push_back({{"name", "Target"}, {"position", {-30, 0, 0}}, {"components", {{{"type", "StandInTarget"}}}}});
    // A first shot at 1e9 seconds keeps the turret silent during a test, so the bullets are those
    // that ShootAt fires.
    objects.push_back(
        {{"name", "Gun"},
         {"components", {{{"type", "ScriptedTurret"}, {"cartridge", "@data/zombies/lab_rifle"}, {"firstShot", 1e9}}}}});
    for (std::size_t i = 0; i < zombies.size(); ++i)
        objects.push_back({{"template", "zombies/" + zombies[i].kind},
                           {"name", "Zombie " + std::to_string(i)},
                           {"position", {zombies[i].at.x, zombies[i].at.y, 0}}});
    // A failed assertion returns from Load, which is why Load is a void function. The first log
    // message is shown as the likely cause.
    ASSERT_TRUE(world->LoadSceneFromJson("zombie_test", {{"objects", objects}}, "zombie_test.json"))
        << (log->Messages().empty() ? std::string() : log->Messages().front().text);
    Step(1);
    target = GameObject::Find("Target")->GetComponent<StandInTarget>();
    gun = GameObject::Find("Gun")->GetComponent<ScriptedTurret>();
}

// Looks the object up by name on each call, so an index that was not placed, or a zombie already
// destroyed, gives null.
ZombieInHome* ZombieFixture::Zombie(int index) const {
    GameObject* o = GameObject::Find("Zombie " + std::to_string(index));
    return o ? o->GetComponent<ZombieInHome>() : nullptr;
}

void ZombieFixture::ShootAt(Vector2 from, Vector2 target) {
    WeaponCartridge* cartridge = gun->cartridge.Get();
    ASSERT_NE(cartridge, nullptr);
    // The parameter `target` hides the member of the same name here: this is the point aimed at.
    const Vector2 d = target - from;
    // One contact per ray, so that the last hit is the part the ray met first.
    WeaponSourceBullets single = cartridge->sourceBullets;
    // `single` is a copy, so the cartridge keeps its own hit range for later use.
    single.hitsBullet.numsMin = single.hitsBullet.numsMax = 1;
    // The angle is passed in degrees, hence the factor 180/pi. A shot from 3 units to the right
    // has d = (-3, 0), which gives 180 degrees and a range of 3. The ray ends at the aim point, so
    // parts beyond it are not reached.
    cartridge->ShotBullet(single, *gun, from, std::atan2(d.y, d.x) * 57.29578f, d.Length());
}

// A part's sprite may sit on the named object itself or on one with ".spr" added. The first match
// in the list is used, and a miss records a failure and gives the zero vector.
Vector2 ZombieFixture::PartPosition(const ZombieInHome& zombie, const std::string& name) {
    for (const Ref<SpriteRenderer>& r : zombie.spritesRigidbodies)
        if (r && (r->GetGameObject().Name() == name || r->GetGameObject().Name() == name + ".spr"))
            return r->GetTransform().Position().XY();
    ADD_FAILURE() << "no part " << name;
    return {};
}

}  // namespace dh::test
