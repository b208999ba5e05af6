/*
 * Checks the texts and the visibility of the fight's read-outs. The labels follow the player's
 * state frame by frame, so each test changes the weapon, the language, the health or the scene,
 * steps, and then reads the label.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "player/PlayerHud.h"
#include "run/GameLanguage.h"
#include "tests/app/ShippedPlayerFixture.h"

namespace dh::test {
namespace {

constexpr const char* ammo = "Player/Controls/Ammo";
constexpr const char* carried = "Player/Controls/Carried Health";

// The fight's read-outs of the shipped player: rounds, reload, carried health.
class PlayerHudTest : public ShippedPlayerFixture {
protected:
    // Uses the ordinary zombie strike and stops as soon as one point or less is left.
    void Hurt() {
        while (player->health > 1) player->StrikeZombie();
    }
};

TEST_F(PlayerHudTest, AmmoLineFollowsTheMagazineAndShowsTheReload) {
    Load();
    Step(1, frame);
    WeaponHands& held = Held();
    ASSERT_GT(held.magazineMax, 1);
    const std::string full = std::to_string(held.magazineMax);
    EXPECT_EQ(TextOf(ammo), "Магазин " + full + " / " + full + "   запас ∞");

    held.SetMagazine(0);
    Step(1, frame);
    EXPECT_EQ(TextOf(ammo), "Магазин 0 / " + full + "   запас ∞   — перезарядите");

    ASSERT_TRUE(held.StartReload());
    Step(1, frame);
    EXPECT_EQ(TextOf(ammo), "Перезарядка...");

    // Switched in the middle of a reload, to show that the line takes up a new language without a
    // new scene.
    GameLanguage::Set(GameLanguage::english);
    Step(1, frame);
    EXPECT_EQ(TextOf(ammo), "Reloading...");
    // The limit of 600 frames makes a reload that never ends fail the check below instead of
    // hanging the test.
    for (int f = 0; f < 600 && held.stateReload; ++f) Step(1, frame);
    ASSERT_FALSE(held.stateReload);
    Step(1, frame);
    EXPECT_EQ(TextOf(ammo), "Magazine " + full + " / " + full + "   reserve ∞");
}

TEST_F(PlayerHudTest, BladeHasNoAmmoLineAndTheDeadNoHud) {
    // Needs no scene, since AmmoLine works from the weapon alone. A magazineMax of 0 marks a
    // weapon without rounds.
    WeaponHands blade;
    blade.magazineMax = 0;
    EXPECT_EQ(PlayerHud::AmmoLine(blade), "");

    Load();
    Step(1, frame);
    // Makes sure the line was there, so that its absence below is due to the death.
    ASSERT_NE(TextOf(ammo), "");
    player->Death();
    Step(1, frame);
    EXPECT_FALSE(Object(ammo).ActiveInHierarchy());
}

TEST_F(PlayerHudTest, NoticeOfCarriedHealthOnlyWhenHealthCameAlongAndOnlyForAWhile) {
    Load();
    Step(2, frame);
    EXPECT_FALSE(Object(carried).ActiveSelf()) << "a fresh start at full health";

    Hurt();
    const int full = player->StartHealth();
    // An empty scene stands in between, so the player is loaded anew with the health he left with.
    ASSERT_TRUE(world->LoadSceneFromJson("next_room", {{"objects", nlohmann::json::array()}}, "next_room.json"));
    Step(1, frame);
    Load();
    ASSERT_LT(player->health, full);
    EXPECT_TRUE(Object(carried).ActiveSelf());
    EXPECT_EQ(TextOf(carried),
              "Здоровье из прошлой комнаты: " + std::to_string(player->health) + " из " + std::to_string(full));
    EXPECT_TRUE(Object("Player/Controls/Health").ActiveSelf()) << "and the bar stands beside it";

    auto* hud = Object("Player/Controls").GetComponent<PlayerHud>();
    ASSERT_NE(hud, nullptr);
    // The division rounds down, and two more frames carry the count past the end of the notice.
    Step(static_cast<int>(hud->noticeSeconds / frame) + 2, frame);
    EXPECT_FALSE(Object(carried).ActiveSelf()) << "gone after its seconds";
}

}  // namespace
}  // namespace dh::test
