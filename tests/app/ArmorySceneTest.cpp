#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/RectTransform.h"
#include "tests/app/GameFixture.h"
#include "weapons/WeaponHands.h"

namespace dh::test {
namespace {

// The label canvas is scaled from 1280 x 720 over a camera 7.2 metres high.
constexpr float armoryPixelsPerMetre = 100.0f;

class ArmorySceneTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(world->LoadScene("armory"));
        Step(10);
        weapons = FindObjectsOfType<WeaponHands>(true);
    }
    std::vector<WeaponHands*> weapons;
};

// Weapons on the rack are on show, not in hand: none fires, none draws a laser sight
// across the room and through the weapons beside it.
TEST_F(ArmorySceneTest, RackedWeaponsDrawNoLaserAndTakeNoTrigger) {
    ASSERT_EQ(weapons.size(), 8u);
    for (const WeaponHands* weapon : weapons) {
        SCOPED_TRACE(weapon->ID);
        EXPECT_FALSE(weapon->IsEnabled());
        if (const LineRenderer* laser = weapon->laser.Get()) {
            EXPECT_FALSE(laser->IsEnabled());
        }
    }
}

// Every weapon has a plate with its name just below it, and no plate of the room covers
// another.
TEST_F(ArmorySceneTest, EveryWeaponIsLabelledAndNoLabelCoversAnother) {
    for (const WeaponHands* weapon : weapons) {
        SCOPED_TRACE(weapon->ID);
        const std::string plate = "Labels/Label " + weapon->ID;
        EXPECT_FALSE(TextOf(plate + "/Name").empty());
        const Vector2 at = Object(plate).GetComponent<RectTransform>()->anchoredPosition / armoryPixelsPerMetre;
        const Vector3 hung = weapon->GetTransform().Position();
        EXPECT_LT(std::fabs(at.x - hung.x), 1.2f) << "the plate is in the weapon's column";
        EXPECT_LT(at.y, hung.y) << "under the weapon";
        EXPECT_GT(at.y, hung.y - 1.2f) << "and close to it";
    }
    std::vector<const RectTransform*> plates;
    const Transform& board = Object("Labels").GetTransform();
    for (int i = 0; i < board.ChildCount(); ++i)
        plates.push_back(board.GetChild(i)->GetGameObject().GetComponent<RectTransform>());
    ASSERT_GE(plates.size(), 8u + 7u);  // the weapons' and the bench's groups'
    for (std::size_t i = 0; i < plates.size(); ++i)
        for (std::size_t j = i + 1; j < plates.size(); ++j) {
            const Vector2 d = plates[i]->anchoredPosition - plates[j]->anchoredPosition;
            const Vector2 reach = (plates[i]->sizeDelta + plates[j]->sizeDelta) / 2.0f;
            EXPECT_TRUE(std::fabs(d.x) >= reach.x || std::fabs(d.y) >= reach.y)
                << plates[i]->GetGameObject().Name() << " covers " << plates[j]->GetGameObject().Name();
        }
}

}  // namespace
}  // namespace dh::test
