/*
 * Launches bolts, rockets and flames from shipped cartridges at simple physics bodies and walls,
 * then checks recorded hits, attached children, health, scale and camera position as frames pass.
 * MakeLauncher has to run before a shot, because it sets both the cartridge and the weapon; the
 * flame fixture does this in its SetUp, the other tests do it themselves. Targets are then placed
 * on the +x line and the world is stepped. A projectile is looked up by object name while it
 * flies, and as a child of the struck torso once it sticks.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/ShotTargetRegistry.h"
#include "platform/core/AssetStore.h"
#include "platform/core/Layers.h"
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

// A launcher at the origin aiming along +x with one of the shipped projectile cartridges
// (crossbow, RPG, flamethrower) and its shipped projectile, shootable bodies in front of it.
class ProjectilesTest : public WeaponRigFixture {
protected:
    void SetUp() override {
        WeaponRigFixture::SetUp();
        flesh = AssetStore::Load<PhysicsMaterial2D>("physics/flesh");
        wall = AssetStore::Load<PhysicsMaterial2D>("physics/wall");
        ASSERT_NE(flesh, nullptr);
        ASSERT_NE(wall, nullptr);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    }

    // The weapon of `cartridge` (data/cartridge_NAME); the projectile's template is the
    // cartridge's own.
    WeaponHands* MakeLauncher(const std::string& cartridge) {
        // A failed load is reported with EXPECT because ASSERT cannot be used in a function that
        // returns a value. The conditional in the second check keeps a null cartridge from being
        // dereferenced on the way.
        arrows = AssetStore::Load<WeaponCartridgeArrows>("data/cartridge_" + cartridge);
        EXPECT_NE(arrows, nullptr);
        EXPECT_NE(arrows ? arrows->originalArrow.Get() : nullptr, nullptr);
        return MakeWeapon([&](WeaponHands& w) {
            w.cartridge = arrows;
            w.bolt = {0.5f, 0.0f, 0.0f};
            // Zero means an endless magazine, so repeated shots in one test never run into a
            // reload.
            w.magazineMax = 0;
        });
    }

    // Builds a body with one trigger box, 0.6 wide and centred on x, so a body at 6.0 presents its
    // near face at 5.7. The object stays inactive until its health and collider are in place. The
    // dead flag is set after activation but before the registry is given the entity.
    TestEntity* Body(const std::string& name, float x, bool dead = false) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        auto* e = o->AddComponent<TestEntity>();
        e->health = 100.0f;
        auto* part = GameObject::Create(name + " Torso", &o->GetTransform());
        part->SetLayer(Layers::NameToLayer("BodyTriggers"));
        part->GetTransform().SetPosition({x, 0});
        auto* box = part->AddComponent<BoxCollider2D>();
        box->SetSize({0.6f, 2});
        box->SetTrigger(true);
        box->SetSharedMaterial(flesh);
        o->SetActive(true);
        e->isDead = dead;
        ShotTargetRegistry::AddEntityTriggers(*e);
        return e;
    }

    // The box is solid, unlike the trigger boxes of bodies, and its near face lies 0.25 before x.
    GameObject* Wall(float x) {
        GameObject* o = GameObject::Create("Wall");
        o->SetLayer(Layers::NameToLayer("Walls"));
        o->GetTransform().SetPosition({x, 0});
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize({0.5f, 10});
        box->SetSharedMaterial(wall);
        return o;
    }

    // Fires once and runs `frames` frames.
    void Fire(int frames) {
        // Calls the shot directly, without the trigger press or the readiness question, so two
        // calls in one frame both launch.
        weapon->Shot(20.0f);
        Step(frames);
    }

    PhysicsMaterial2D* flesh = nullptr;
    PhysicsMaterial2D* wall = nullptr;
    Camera* camera = nullptr;
    // Null until MakeLauncher has run. Its originalArrow is the template, so values read from it
    // are the shipped settings and not those of a projectile in flight.
    WeaponCartridgeArrows* arrows = nullptr;
};

TEST_F(ProjectilesTest, BoltSticksInFleshAndRidesWithThePart) {
    MakeLauncher("crossbow");
    TestEntity* zombie = Body("Zombie", 6.0f);
    // Thirty frames of 0.02 s give the bolt 0.6 s to cover about 5.2 units, from the muzzle at 0.5
    // to the near face at 5.7.
    Fire(30);
    ASSERT_EQ(zombie->hits.size(), 1u);
    // Child 0 is the torso, the one child Body creates; whatever hangs below it later came from a
    // projectile.
    Transform& torso = *zombie->GetTransform().GetChild(0);
    ASSERT_EQ(torso.ChildCount(), 1);
    const GameObject& stuck = torso.GetChild(0)->GetGameObject();
    EXPECT_EQ(stuck.Name().substr(stuck.Name().size() - 4), ".Hit");
    EXPECT_EQ(stuck.GetComponent<Rigidbody2D>(), nullptr) << "no physics once stuck";
    Step(200);
    EXPECT_EQ(torso.ChildCount(), 1) << "a stuck bolt outlives its flight time";
}

TEST_F(ProjectilesTest, BoltBouncesOffAWallAndIsGoneAfterItsLifetime) {
    MakeLauncher("crossbow");
    const float lifetime = arrows->originalArrow->timerLive;
    Wall(6.0f);
    Fire(20);
    const GameObject* bolt = GameObject::Find("Bolt");
    ASSERT_NE(bolt, nullptr);
    ASSERT_NE(bolt->GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_TRUE(bolt->GetComponent<Rigidbody2D>()->IsSimulated()) << "knocked away as a body";
    // The division truncates and may lose a frame, but the 20 frames already run make up for it. A
    // lifetime of 3 s, for example, gives 150 more frames and 3.4 s in all.
    Step(static_cast<int>(lifetime / 0.02f));
    EXPECT_EQ(GameObject::Find("Bolt"), nullptr);
}

// The corpse stands nearer on the same line, so an empty hit list on it together with one hit on
// the living body shows that the bolt passed through.
TEST_F(ProjectilesTest, BoltFliesThroughCorpsesWhileTheLivingAreNear) {
    MakeLauncher("crossbow");
    TestEntity* corpse = Body("Corpse", 4.0f, true);
    TestEntity* living = Body("Living", 8.0f);
    Fire(30);
    EXPECT_TRUE(corpse->hits.empty());
    EXPECT_EQ(living->hits.size(), 1u);
}

// The corpse at 4 is placed exactly as in the test above; what changes is that nobody alive stands
// behind it, and now it stops the bolt.
TEST_F(ProjectilesTest, BoltWithOnlyCorpsesAroundSticksInTheFirst) {
    MakeLauncher("crossbow");
    TestEntity* first = Body("Corpse A", 4.0f, true);
    TestEntity* second = Body("Corpse B", 8.0f, true);
    Fire(30);
    EXPECT_EQ(first->hits.size(), 1u);
    EXPECT_TRUE(second->hits.empty());
}

TEST_F(ProjectilesTest, RocketExplodesOnceIntoSeveralBodiesAndShakesTheCameraOnce) {
    MakeLauncher("rpg");
    // With boxes 0.6 wide and centres 0.8 apart, gaps of 0.2 separate the bodies. The rocket can
    // touch the first, while the others have to be reached by the blast.
    std::vector<TestEntity*> crowd{Body("Z1", 6.0f), Body("Z2", 6.8f), Body("Z3", 7.6f)};
    const Vector3 rest = camera->GetTransform().LocalPosition();
    weapon->Shot(20.0f);
    int shakes = 0;
    bool moved = false;
    for (int frame = 0; frame < 200; ++frame) {
        Step(1);
        const Vector3 now = camera->GetTransform().LocalPosition();
        const bool displaced = now.x != rest.x || now.y != rest.y;
        if (displaced && !moved) ++shakes;
        moved = moved || displaced;
        // Leaves the loop early once the camera has moved, is back at rest and the rocket is gone;
        // otherwise 200 frames are the limit.
        if (!displaced && moved && GameObject::Find("Rocket") == nullptr) break;
    }
    int bodiesHit = 0;
    // Counts bodies and not hits, so several hits on one body still add one.
    for (const TestEntity* z : crowd) bodiesHit += z->hits.empty() ? 0 : 1;
    EXPECT_GE(bodiesHit, 2) << "the blast reaches past the first body";
    EXPECT_EQ(shakes, 1);
    // The comparison is exact, so the shake has to restore the stored position and not merely come
    // close to it.
    EXPECT_EQ(camera->GetTransform().LocalPosition().x, rest.x) << "the camera is back at rest";
    EXPECT_EQ(camera->GetTransform().LocalPosition().y, rest.y);
}

TEST_F(ProjectilesTest, RocketRemovedDuringItsShakePutsTheCameraBack) {
    MakeLauncher("rpg");
    Body("Z1", 3.0f);
    const Vector3 rest = camera->GetTransform().LocalPosition();
    GameObject* rocket = nullptr;
    weapon->Shot(20.0f);
    for (int frame = 0; frame < 100; ++frame) {
        Step(1);
        // The pointer is looked up afresh in each frame, so it is null, not stale, if the rocket
        // has already vanished. The two assertions after the loop tell a missing rocket from one
        // whose shake never started.
        rocket = GameObject::Find("Rocket");
        if (rocket && rocket->GetComponent<WeaponRocket>()->shake.IsRunning()) break;
    }
    ASSERT_NE(rocket, nullptr);
    ASSERT_TRUE(rocket->GetComponent<WeaponRocket>()->shake.IsRunning());
    Destroy(rocket);
    // Gives the removal a frame to take effect before the camera is read.
    Step(1);
    EXPECT_EQ(camera->GetTransform().LocalPosition().x, rest.x);
    EXPECT_EQ(camera->GetTransform().LocalPosition().y, rest.y);
}

class FireballTest : public ProjectilesTest {
protected:
    void SetUp() override {
        ProjectilesTest::SetUp();
        MakeLauncher("flamer");
        // Points at the template, from which the expected burn damage is read. The cast yields
        // null if the cartridge carries another kind of projectile.
        flame = dynamic_cast<WeaponFireRocket*>(arrows->originalArrow.Get());
        ASSERT_NE(flame, nullptr);
    }
    WeaponFireRocket* flame = nullptr;
};

TEST_F(FireballTest, FlamesLandingOnOneSpotMergeAndBurnOnce) {
    TestEntity* zombie = Body("Zombie", 3.0f);
    // No frame passes between the three shots, so all of them leave the same muzzle position
    // together.
    for (int i = 0; i < 3; ++i) weapon->Shot(20.0f);
    Step(20);
    const Transform& torso = *zombie->GetTransform().GetChild(0);
    EXPECT_EQ(torso.ChildCount(), 1) << "three flames on one spot are one";
    // Taken after the landing, so damage from the impact is left out and the later difference is
    // the burn alone. Three separate flames would take three times the damage.
    const float before = zombie->health;
    Step(200);
    EXPECT_FLOAT_EQ(zombie->health, before - flame->damage) << "the flame burns once";
    EXPECT_EQ(torso.ChildCount(), 0) << "and then goes out";
}

// A clinging fire spreads as it burns, and a gob landing on it carries on from the size it
// had reached, so a fire fed by the stream keeps growing, up to the size of a body part.
TEST_F(FireballTest, FireFedByTheStreamSpreadsOverThePart) {
    TestEntity* zombie = Body("Zombie", 3.0f);
    const Transform& torso = *zombie->GetTransform().GetChild(0);
    // Gives null unless exactly one child hangs on the torso, so neither a bare torso nor two
    // flames side by side count as a clinging fire.
    const auto clinging = [&] { return torso.ChildCount() == 1 ? torso.GetChild(0) : nullptr; };
    weapon->Shot(20.0f);
    for (int i = 0; i < 40 && !clinging(); ++i) Step(1);
    const Transform* first = clinging();
    ASSERT_NE(first, nullptr) << "the gob clings";
    // The absolute value compares size alone, so a flame mirrored along x is measured correctly.
    const float landed = std::fabs(first->LocalScale().x);
    Step(15);
    // The same object must still be there, or the two sizes would belong to different flames.
    ASSERT_EQ(clinging(), first);
    const float spread = std::fabs(first->LocalScale().x);
    // Growth has to exceed five percent within 15 frames while staying under the limit: a flame
    // landing at 1.0 must end above 1.05 and at most at 1.7.
    EXPECT_GT(spread, landed * 1.05f);
    EXPECT_LE(spread, 1.7f + 1e-4f);

    weapon->Shot(20.0f);
    // Waits until the clinging child is no longer the first one. From here on that pointer is
    // compared but not dereferenced, since its object may be gone.
    for (int i = 0; i < 40 && clinging() == first; ++i) Step(1);
    const Transform* fed = clinging();
    ASSERT_NE(fed, nullptr);
    ASSERT_NE(fed, first) << "the second gob took the first one's place";
    Step(1);
    EXPECT_GE(std::fabs(fed->LocalScale().x), spread);
}

// In flight the gobs widen as they go, so the far end of the stream is broad.
TEST_F(FireballTest, GobsWidenInFlight) {
    weapon->Shot(20.0f);
    Step(1);
    const GameObject* gob = GameObject::Find("Fire");
    ASSERT_NE(gob, nullptr);
    const float atShot = gob->GetTransform().LocalScale().x;
    Step(20);
    // Looked up again instead of reusing the earlier pointer, which would dangle if the gob had
    // gone out meanwhile.
    ASSERT_NE(GameObject::Find("Fire"), nullptr);
    EXPECT_GT(GameObject::Find("Fire")->GetTransform().LocalScale().x, atShot * 1.3f);
}

TEST_F(FireballTest, FireballOnTheFloorFlaresOutAtOnce) {
    Wall(2.0f);
    Fire(15);
    EXPECT_EQ(GameObject::Find("Fire"), nullptr);
    bool any = false;
    // Each entry is asked whether it still refers to a flame, so an emptied slot left in the list
    // does not count as one.
    for (const auto& f : WeaponFireRocket::OnStage()) any = any || f;
    EXPECT_FALSE(any);
}

}  // namespace
}  // namespace dh::test
