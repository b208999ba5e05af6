#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "player/Player.h"
#include "player/WeaponRange.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

constexpr const char* rangeLegend = "Range Board/Legend";
constexpr const char* rangeDeath = "Range Death/Death";

// The shipped range as the player opens it.
class RangeSceneTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(world->LoadScene("range"));
        Step(30);
        ASSERT_NE(Player::OnStage().Get(), nullptr);
    }
    static bool Shown(const std::string& path) { return Object(path).ActiveInHierarchy(); }
    static bool Marked(int row) {
        const std::string path = std::string(rangeLegend) + "/Row " + std::to_string(row);
        return Object(path).GetComponent<Image>()->color == FindObjectOfType<WeaponRange>()->rowHeld;
    }
};

// The board names every weapon by its key, in the order the keys take them, and marks the
// one in hand.
TEST_F(RangeSceneTest, TheBoardNamesTheWeaponsByTheirKeysAndMarksTheOneInHand) {
    const Player& player = *Player::OnStage();
    ASSERT_EQ(player.weapons.size(), 8u);
    for (int key = 1; key <= 8; ++key) {
        SCOPED_TRACE(key);
        const std::string row = std::string(rangeLegend) + "/Row " + std::to_string(key);
        EXPECT_EQ(TextOf(row + "/Key"), std::to_string(key));
        EXPECT_FALSE(TextOf(row + "/Name").empty());
        Input::Enqueue({InputEventKind::Key, 0, {}, std::to_string(key)});
        Step();
        Input::Enqueue({InputEventKind::KeyUp, 0, {}, std::to_string(key)});
        Step(60);
        EXPECT_EQ(player.CurrentWeapon(), player.weapons[static_cast<std::size_t>(key - 1)].Get());
        for (int other = 1; other <= 8; ++other) EXPECT_EQ(Marked(other), other == key) << "row " << other;
    }
    EXPECT_EQ(TextOf(rangeLegend + std::string("/Row 7/Name")), "Огнемёт");
}

// A fallen player is offered another go, which opens the range afresh with him standing,
// or the way out to the main menu.
TEST_F(RangeSceneTest, AfterDyingThePlayerCanStartAgainOrLeave) {
    EXPECT_FALSE(Shown(rangeDeath));
    Player::OnStage()->Death();
    Step(120);
    ASSERT_TRUE(Shown(rangeDeath));
    Press(std::string(rangeDeath) + "/Frame/Again");
    Step(30);
    EXPECT_EQ(World::Current().ActiveScene().Name(), "range");
    EXPECT_EQ(scenes.size(), 2u);
    ASSERT_NE(Player::OnStage().Get(), nullptr);
    EXPECT_FALSE(Player::OnStage()->isDead);
    EXPECT_FALSE(Shown(rangeDeath));

    Player::OnStage()->Death();
    Step(120);
    Press(std::string(rangeDeath) + "/Frame/Leave");
    Step(2);
    EXPECT_EQ(World::Current().ActiveScene().Name(), "main_menu");
}

}  // namespace
}  // namespace dh::test
