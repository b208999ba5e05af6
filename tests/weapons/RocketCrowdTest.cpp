/*
 * Fires the rocket launcher template once at four walkers standing in a row and checks what the
 * single blast does to them and to the camera. The fixture builds the camera, the crowd and the
 * gun and runs two frames before the test body starts. The test records health and the camera's
 * resting place, shoots, then watches 200 frames and compares.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "characters/ZombieInHome.h"
#include "platform/core/AssetStore.h"
#include "platform/render/Camera.h"
#include "tests/support/WorldFixture.h"
#include "weapons/WeaponHands.h"
#include "weapons/WeaponRocket.h"
#include "weapons/WeaponsTypes.h"

namespace dh::test {
namespace {

// The shipped launcher fired level into a group of the shipped walkers.
class RocketCrowdTest : public WorldFixture {
protected:
    void SetUp() override {
        RegisterWeaponsTypes();
        WorldFixture::SetUp();
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 3.6f;
        eye->GetTransform().SetLocalPosition({0, 0, -10});
        auto* walker = AssetStore::Load<GameObject>("templates/zombies/walker");
        ASSERT_NE(walker, nullptr);
        for (int i = 0; i < 4; ++i) {
            GameObject* z = Instantiate(*walker);
            // The four stand at x 4.0, 4.6, 5.2 and 5.8, close enough together for one blast to
            // reach more than one of them.
            z->GetTransform().SetPosition({4.0f + 0.6f * static_cast<float>(i), -2.9f, 0.0f});
            crowd.push_back(z->GetComponent<ZombieInHome>());
        }
        GameObject* gun = Instantiate(*AssetStore::Load<GameObject>("templates/weapon_rpg"));
        gun->GetTransform().SetPosition({-3.0f, -1.6f, 0.0f});
        launcher = gun->GetComponent<WeaponHands>();
        Step(2);
    }

    Camera* camera = nullptr;
    WeaponHands* launcher = nullptr;
    std::vector<ZombieInHome*> crowd;
};

TEST_F(RocketCrowdTest, OneBlastHitsSeveralZombiesAndShakesTheCameraOnce) {
    std::vector<float> before;
    for (const ZombieInHome* z : crowd) before.push_back(z->health);
    const Vector3 rest = camera->GetTransform().LocalPosition();
    launcher->Shot(10.0f);
    int shakes = 0;
    bool displaced = false;
    for (int frame = 0; frame < 200; ++frame) {
        Step(1);
        const Vector3 now = camera->GetTransform().LocalPosition();
        const bool away = now.x != rest.x || now.y != rest.y;
        // Counts departures from rest, not frames away from it: a shake lasting ten frames adds
        // one, and a second shake after a return to rest would add another.
        if (away && !displaced) ++shakes;
        displaced = away;
    }
    int hurt = 0;
    // A dead zombie counts as hurt whatever its health reads; the condition adds 0 or 1 per
    // zombie.
    for (std::size_t i = 0; i < crowd.size(); ++i) hurt += crowd[i]->health < before[i] || crowd[i]->isDead;
    EXPECT_GE(hurt, 2) << "the blast reaches more than the zombie it struck";
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(camera->GetTransform().LocalPosition().x, rest.x);
    EXPECT_EQ(camera->GetTransform().LocalPosition().y, rest.y);
    EXPECT_TRUE(FindObjectsOfType<WeaponRocket>(true).empty()) << "the rocket is gone after its lifetime";
}

}  // namespace
}  // namespace dh::test
