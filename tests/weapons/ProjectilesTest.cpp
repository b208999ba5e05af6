/*
 * Fires arrows, rockets and fireballs from a launcher and follows them over many frames into
 * flesh, corpses and walls. Each test has its projectile written as a JSON template, loads it
 * through the asset store and gives the component to arrows.originalArrow, the cartridge that the
 * launcher then fires. After that it places the bodies or a wall, shoots and steps the game before
 * looking at hits, child objects or the camera. The materials are registered in SetUp, before a
 * template refers to them by name.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/AssetStore.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "tests/support/TestBody.h"
#include "tests/weapons/WeaponRig.h"
#include "weapons/WeaponArrow.h"
#include "weapons/WeaponCartridgeArrows.h"
#include "weapons/WeaponFireRocket.h"
#include "weapons/WeaponRocket.h"

namespace dh::test {
namespace {

// A launcher at the origin aiming along +x, shootable bodies in front of it, and
// projectile templates written as data the way the game ships them.
class ProjectilesTest : public WeaponRigFixture {
protected:
    void SetUp() override {
        WeaponRigFixture::SetUp();
        // The store owns the materials; the fixture keeps plain pointers for giving them to
        // colliders.
        flesh = static_cast<PhysicsMaterial2D*>(
            AssetStore::Add("physics/flesh", std::make_unique<PhysicsMaterial2D>()));
        brick = static_cast<PhysicsMaterial2D*>(
            AssetStore::Add("physics/brick", std::make_unique<PhysicsMaterial2D>()));
        Application::SetAssetsPath(dataDir.string());
        std::filesystem::create_directories(dataDir / "templates");
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
        arrows.sourceBullets.layerBodies = Physics2D::AllLayers;
        arrows.sourceBullets.distance = 3.0f;
        arrows.sourceBullets.damage = 3.0f;
    }

    // Writes the data to a file and loads it back, so the projectile goes through the same parsing
    // as a shipped one. The unnamed stream closes before the load. The result is null when the
    // load fails or the object has no T, and it belongs to the stored original, not to a copy in
    // flight.
    template <class T>
    T* Template(const std::string& name, const nlohmann::json& data) {
        std::ofstream(dataDir / "templates" / (name + ".json")) << data.dump();
        auto* original = AssetStore::Load<GameObject>("templates/" + name);
        return original ? original->GetComponent<T>() : nullptr;
    }

    // The launcher holds a pointer to the fixture's arrows, so the cartridge lives as long as the
    // test. The muzzle lies half a unit ahead of the weapon.
    WeaponHands* MakeLauncher() {
        return MakeWeapon([&](WeaponHands& w) {
            w.cartridge = &arrows;
            w.bolt = {0.5f, 0.0f, 0.0f};
            w.magazineMax = 0;
        });
    }

    // Builds an entity whose first child is the torso, 0.3 to either side of x; tests look for
    // stuck projectiles under that child. The health of 100 is far above the arrow's damage of 3,
    // so a hit does not use it up. The dead flag is set before the entity joins the trigger list.
    TestEntity* Body(const std::string& name, float x, PhysicsMaterial2D* material, bool dead = false) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        auto* e = o->AddComponent<TestEntity>();
        e->health = 100.0f;
        auto* part = GameObject::Create(name + " Torso", &o->GetTransform());
        part->GetTransform().SetPosition({x, 0});
        auto* box = part->AddComponent<BoxCollider2D>();
        box->SetSize({0.6f, 2});
        box->SetTrigger(true);
        box->SetSharedMaterial(material);
        o->SetActive(true);
        e->isDead = dead;
        WeaponCartridge::AddEntityTriggers(*e);
        return e;
    }

    // A solid box, not a trigger, with no entity behind it. Its near face is 0.25 before x, so a
    // wall at 6 is met at 5.75.
    GameObject* Wall(float x) {
        GameObject* o = GameObject::Create("Wall");
        o->GetTransform().SetPosition({x, 0});
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize({0.5f, 10});
        box->SetSharedMaterial(brick);
        return o;
    }

    // Fires once and runs `frames` frames.
    void Fire(int frames) {
        weapon->Shot(20.0f);
        Step(frames);
    }

    // The tip at 0.4 is the front end of the 0.8 long box. The material named as materialBody is
    // the flesh that SetUp registers.
    static nlohmann::json ArrowData() {
        return {
            {"name", "Arrow"},
            {"components",
             {{{"type", "SpriteRenderer"}},
              {{"type", "Rigidbody2D"}, {"gravityScale", 1.0}},
              {{"type", "BoxCollider2D"}, {"size", {0.8, 0.1}}},
              {{"type", "WeaponArrow"}, {"speed", 30}, {"materialBody", "@physics/flesh"}, {"pointTip", {0.4, 0}}}}}};
    }

    PhysicsMaterial2D* flesh = nullptr;
    PhysicsMaterial2D* brick = nullptr;
    Camera* camera = nullptr;
    WeaponCartridgeArrows arrows;
};

TEST_F(ProjectilesTest, ArrowSticksInFleshAndRidesWithThePart) {
    arrows.originalArrow = Template<WeaponArrow>("arrow", ArrowData());
    ASSERT_TRUE(arrows.originalArrow);
    MakeLauncher();
    TestEntity* zombie = Body("Zombie", 6.0f, flesh);
    Fire(30);
    ASSERT_EQ(zombie->hits.size(), 1u);
    // The arrow becomes a child of the part it struck, which is what makes it ride along.
    Transform& torso = *zombie->GetTransform().GetChild(0);
    ASSERT_EQ(torso.ChildCount(), 1);
    const GameObject& stuck = torso.GetChild(0)->GetGameObject();
    EXPECT_EQ(stuck.Name().substr(stuck.Name().size() - 4), ".Hit");
    EXPECT_EQ(stuck.GetComponent<Rigidbody2D>(), nullptr) << "no physics once stuck";
    // The arrow that bounces off a wall is gone after 160 frames in all, so 200 more are enough to
    // show that a stuck one stays.
    Step(200);
    EXPECT_EQ(torso.ChildCount(), 1) << "a stuck arrow outlives its flight time";
}

// After 20 frames the arrow has met the wall and is still there as a simulated body; 140 frames
// later it has been removed. The loaded original is also named Arrow, so the empty search at the
// end relies on Find leaving templates out.
TEST_F(ProjectilesTest, ArrowBouncesOffAWallAndIsGoneAfterItsLifetime) {
    arrows.originalArrow = Template<WeaponArrow>("arrow", ArrowData());
    MakeLauncher();
    Wall(6.0f);
    Fire(20);
    const GameObject* arrow = GameObject::Find("Arrow");
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_TRUE(arrow->GetComponent<Rigidbody2D>()->IsSimulated()) << "knocked away as a body";
    Step(140);
    EXPECT_EQ(GameObject::Find("Arrow"), nullptr);
}

// The corpse at 4 stands in the path of the arrow, but a living body farther on at 8 makes the
// arrow pass it without a hit.
TEST_F(ProjectilesTest, ArrowFliesThroughCorpsesWhileTheLivingAreNear) {
    arrows.originalArrow = Template<WeaponArrow>("arrow", ArrowData());
    MakeLauncher();
    TestEntity* corpse = Body("Corpse", 4.0f, flesh, true);
    TestEntity* living = Body("Living", 8.0f, flesh);
    Fire(30);
    EXPECT_TRUE(corpse->hits.empty());
    EXPECT_EQ(living->hits.size(), 1u);
}

// With nobody alive the nearer corpse is a valid target, and it stops the arrow before the second.
TEST_F(ProjectilesTest, ArrowWithOnlyCorpsesAroundSticksInTheFirst) {
    arrows.originalArrow = Template<WeaponArrow>("arrow", ArrowData());
    MakeLauncher();
    TestEntity* first = Body("Corpse A", 4.0f, flesh, true);
    TestEntity* second = Body("Corpse B", 8.0f, flesh, true);
    Fire(30);
    EXPECT_EQ(first->hits.size(), 1u);
    EXPECT_TRUE(second->hits.empty());
}

TEST_F(ProjectilesTest, RocketExplodesOnceIntoSeveralBodiesAndShakesTheCameraOnce) {
    arrows.originalArrow = Template<WeaponRocket>(
        "rocket",
        {{"name", "Rocket"},
         {"components",
          {{{"type", "SpriteRenderer"}}, {{"type", "WeaponRocket"}, {"speed", 30}, {"slideExplode", {0.3, 0.3}}}}}});
    ASSERT_TRUE(arrows.originalArrow);
    // The blast: a full circle of pellets that pass through three bodies.
    arrows.sourceBullets.bullets = 24;
    // The scatter counts to either side, so 180 gives a full circle. Spread evenly, 24 pellets lie
    // 15 degrees apart, and each carries 48 / 24 = 2 of the damage.
    arrows.sourceBullets.angleScatter = 180.0f;
    arrows.sourceBullets.evenlySpread = 1.0f;
    arrows.sourceBullets.damage = 48.0f;
    arrows.sourceBullets.hitsBullet.numsMin = arrows.sourceBullets.hitsBullet.numsMax = 3;
    arrows.sourceBullets.hitsBullet.distHitsMax = 10.0f;
    MakeLauncher();
    // The bodies stand 0.8 apart and are 0.6 wide, which leaves gaps of 0.2. The blast can only
    // reach the second through or past the first.
    std::vector<TestEntity*> crowd{Body("Z1", 6.0f, flesh), Body("Z2", 6.8f, flesh), Body("Z3", 7.6f, flesh)};
    // Copied before the shot, as the shake moves the camera itself.
    const Vector3 rest = camera->GetTransform().LocalPosition();
    weapon->Shot(20.0f);
    int shakes = 0;
    bool moved = false;
    // Steps single frames so that a displacement lasting only a few of them is seen.
    for (int frame = 0; frame < 200; ++frame) {
        Step(1);
        const Vector3 now = camera->GetTransform().LocalPosition();
        const bool displaced = now.x != rest.x || now.y != rest.y;
        if (displaced && !moved) ++shakes;
        moved = moved || displaced;
        // Leaves early once the camera has moved and returned and the rocket is gone; the 200
        // frames are only an upper limit.
        if (!displaced && moved && GameObject::Find("Rocket") == nullptr) break;
    }
    int bodiesHit = 0;
    for (const TestEntity* z : crowd) bodiesHit += z->hits.empty() ? 0 : 1;
    EXPECT_GE(bodiesHit, 2) << "the blast reaches past the first body";
    EXPECT_EQ(shakes, 1);
    // Compared exactly: the shake has to restore the saved position, and landing close to it is
    // not enough.
    EXPECT_EQ(camera->GetTransform().LocalPosition().x, rest.x) << "the camera is back at rest";
    EXPECT_EQ(camera->GetTransform().LocalPosition().y, rest.y);
}

// The long timeSnake keeps the shake running well past the tenth frame, so the rocket is destroyed
// in the middle of it. The camera must return although the shake never reached its own end.
TEST_F(ProjectilesTest, RocketRemovedDuringItsShakePutsTheCameraBack) {
    arrows.originalArrow = Template<WeaponRocket>(
        "rocket",
        {{"name", "Rocket"}, {"components", {{{"type", "WeaponRocket"}, {"speed", 30}, {"timeSnake", 5.0}}}}});
    MakeLauncher();
    Body("Z1", 3.0f, flesh);
    const Vector3 rest = camera->GetTransform().LocalPosition();
    Fire(10);
    GameObject* rocket = GameObject::Find("Rocket");
    ASSERT_NE(rocket, nullptr);
    // Without a running shake the camera checks below would pass for no reason.
    ASSERT_TRUE(rocket->GetComponent<WeaponRocket>()->shake.IsRunning());
    Destroy(rocket);
    // Gives the removal a frame to take effect before the camera is read.
    Step(1);
    EXPECT_EQ(camera->GetTransform().LocalPosition().x, rest.x);
    EXPECT_EQ(camera->GetTransform().LocalPosition().y, rest.y);
}

// Adds a loaded fireball and a launcher to the projectile setup. The base SetUp has to run first,
// since the template names the brick material and is written below the directory it creates.
class FireballTest : public ProjectilesTest {
protected:
    void SetUp() override {
        ProjectilesTest::SetUp();
        arrows.originalArrow = Template<WeaponFireRocket>("fireball", {{"name", "Fireball"},
                                                                       {"components",
                                                                        {{{"type", "SpriteRenderer"}},
                                                                         {{"type", "WeaponFireRocket"},
                                                                          {"speed", 30},
                                                                          {"damage", 7},
                                                                          {"timerLive", 3},
                                                                          {"floorWall", "@physics/brick"}}}}});
        ASSERT_TRUE(arrows.originalArrow);
        MakeLauncher();
    }
};

TEST_F(FireballTest, FlamesLandingOnOneSpotMergeAndBurnOnce) {
    TestEntity* zombie = Body("Zombie", 5.0f, flesh);
    // No frame passes between the shots, so all three fireballs fly alike and land on one spot.
    for (int i = 0; i < 3; ++i) weapon->Shot(20.0f);
    Step(20);
    const Transform& torso = *zombie->GetTransform().GetChild(0);
    EXPECT_EQ(torso.ChildCount(), 1) << "three flames on one spot are one";
    // Read after the landing, so damage from the impact is left out and only the burning is
    // measured. One flame costs 7, where three separate ones would cost 21.
    const float before = zombie->health;
    Step(200);
    EXPECT_FLOAT_EQ(zombie->health, before - 7.0f) << "the flame burns once";
    EXPECT_EQ(torso.ChildCount(), 0) << "and then goes out";
}

// The wall carries the brick material that the template names as floorWall, so the fireball goes
// out there and leaves no flame behind.
TEST_F(FireballTest, FireballOnTheFloorFlaresOutAtOnce) {
    Wall(5.0f);
    Fire(15);
    EXPECT_EQ(GameObject::Find("Fireball"), nullptr);
    bool any = false;
    // Looks at the entries and not at the size of the list, so an entry that no longer refers to a
    // flame does not count.
    for (const auto& f : WeaponFireRocket::onStage) any = any || f;
    EXPECT_FALSE(any);
}

}  // namespace
}  // namespace dh::test
