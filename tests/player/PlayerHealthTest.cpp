/*
 * Checks damage, death, regeneration, the health bar and what a player hands on to the next one
 * through static fields. StrikeZombie changes the health at once, while regeneration and removal
 * need steps of 0.02 s. The values to carry over are stored when the old player is destroyed and
 * read again when a new one wakes, so two players in a row stand for two scenes.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "tests/player/PlayerRig.h"

namespace dh::test {
namespace {

class PlayerHealthTest : public PlayerRig {};

TEST_F(PlayerHealthTest, SixthStrikeKillsAndTheListenerHearsItOnce) {
    int deaths = 0;
    int sceneDeaths = 0;
    MakePlayer();
    Player::listenersDeath = [&deaths] { ++deaths; };
    player->death.AddListener([&sceneDeaths] { ++sceneDeaths; });
    // Set to a real id so that the empty string checked after death must come from the death
    // itself.
    Player::idLastWeaponMain = "rifle";
    Step(1);
    for (int strike = 1; strike <= 5; ++strike) {
        player->StrikeZombie();
        EXPECT_EQ(player->health, 6 - strike);
        EXPECT_FALSE(player->isDead);
    }
    player->StrikeZombie();
    EXPECT_TRUE(player->isDead);
    // Another strike and a direct call on a dead player must not announce the death again; the
    // three frames give a late second call time to show up.
    player->StrikeZombie();
    player->Death();
    Step(3);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(sceneDeaths, 1);
    EXPECT_EQ(player->health, 0);
    EXPECT_EQ(Player::currentHealth, 0);
    EXPECT_EQ(Player::idLastWeaponMain, "") << "death forgets the carried weapons";
    EXPECT_EQ(Player::magazinMain, Player::NONE);
}

TEST_F(PlayerHealthTest, GodModeKeepsThePlayerAliveAtZero) {
    int deaths = 0;
    MakePlayer();
    Player::godMode = true;
    Player::listenersDeath = [&deaths] { ++deaths; };
    // Nine strikes are more than the six points of health, so this also shows that health stops at
    // 0 and does not turn negative.
    for (int strike = 0; strike < 9; ++strike) player->StrikeZombie();
    EXPECT_EQ(player->health, 0);
    EXPECT_FALSE(player->isDead);
    EXPECT_EQ(deaths, 0);
}

TEST_F(PlayerHealthTest, RegenerationRestartsAfterEachStrikeUpToRecovery) {
    // With 12 points a strike costs 2, against 1 at the default of 6, so six strikes empty the bar
    // in both cases. That is why two strikes lead from 12 to 8.
    MakePlayer([](Player& p) {
        p.health = 12;
        p.recoveryHealth = 11;
        p.timeRecoveryHealth = 0.5f;
    });
    Step(1);
    player->StrikeZombie();
    player->StrikeZombie();
    EXPECT_EQ(player->health, 8);
    Step(26);  // just over half a second: one point back
    EXPECT_EQ(player->health, 9);
    player->StrikeZombie();
    EXPECT_EQ(player->health, 7) << "the strike counts from the regenerated value";
    // Four seconds is twice what the four points from 7 to 11 need at half a second each, so a
    // regeneration that ran past the limit would be noticed.
    Step(200);
    EXPECT_EQ(player->health, 11) << "regeneration stops at the recovery value";
    EXPECT_EQ(player->speedHealth, 0.0f);
}

TEST_F(PlayerHealthTest, HealthBarHidesAtFullAndShrinksWhenHurt) {
    MakePlayer();
    Step(1);
    // The bar's parent is what gets hidden, so the frame around it disappears too; the bar itself
    // only changes its x scale, here 3 / 6 = 0.5.
    GameObject* frame = healthBar->GetGameObject().Parent();
    EXPECT_FALSE(frame->ActiveSelf());
    player->StrikeZombie();
    player->StrikeZombie();
    player->StrikeZombie();
    EXPECT_TRUE(frame->ActiveSelf());
    EXPECT_FLOAT_EQ(healthBar->GetTransform().LocalScale().x, 0.5f);
}

TEST_F(PlayerHealthTest, HealthAndWeaponsCarryIntoTheNextScene) {
    MakePlayer([](Player& p) { p.recoveryHealth = 4; });
    Step(1);
    for (int strike = 0; strike < 4; ++strike) player->StrikeZombie();
    player->SwitchWeapon();
    rifle->SetMagazine(3);
    // Destroying takes effect in the next frame, and that is when the health, the weapon ids and
    // the rifle's 3 rounds reach the static fields.
    world->Destroy(root);
    Step(1);
    EXPECT_EQ(Player::currentHealth, 4) << "health 2 with recovery 4 enters the next room with 4";
    EXPECT_EQ(Player::idLastWeapon, "pistol");
    EXPECT_EQ(Player::idLastWeaponMain, "rifle");
    EXPECT_EQ(Player::magazinMain, 3);
    EXPECT_EQ(Player::idLastWeaponBackup, "pistol");
    EXPECT_EQ(Player::listenersDeath, nullptr);

    // Building again points player, rifle and pistol at new objects, so the checks below read the
    // second player. Its health comes from the carried 4, while startHealth keeps the full 6.
    MakePlayer();
    Step(1);
    EXPECT_EQ(player->health, 4);
    EXPECT_EQ(player->startHealth, 6);
    EXPECT_EQ(player->currentWeapon.Get(), pistol) << "the weapon held last is taken again";
    EXPECT_EQ(rifle->Magazine(), 3);
}

TEST_F(PlayerHealthTest, DamagedMagazineCountsAreClamped) {
    // A carried count is forced into 0 to the magazine's size of 10, and the corrected number is
    // written back to the static field. This happens on waking, so no step is needed before the
    // checks.
    for (const auto& [carried, expected] : {std::pair{4000, 10}, std::pair{-7, 0}, std::pair{6, 6}}) {
        Player::idLastWeaponMain = "rifle";
        Player::magazinMain = carried;
        MakePlayer();
        EXPECT_EQ(rifle->Magazine(), expected) << carried;
        EXPECT_EQ(Player::magazinMain, expected);
        world->Destroy(root);
        Step(1);
        // Reset only after the old player is gone, because its removal writes the static fields
        // again.
        Player::ResetStatics();
    }
}

}  // namespace
}  // namespace dh::test
