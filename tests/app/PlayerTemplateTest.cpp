/*
 * Drives the shipped player through strikes, waits and room changes, and checks his health, the
 * health bar, his death and what he carries on. Each test calls Load to get a fresh `player`, then
 * alternates StrikeZombie with stepped frames. What must outlive a room sits in statics of Player:
 * health, weapon ids and the main magazine's count. A test reads them after the old room has gone,
 * or fills them before Load to act as the earlier room.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "tests/app/ShippedPlayerFixture.h"
#include "weapons/WeaponHands.h"

namespace dh::test {
namespace {

// The helpers look the bar up by path on each call and keep no pointer, so they still work after a
// second Load.
class PlayerTemplateTest : public ShippedPlayerFixture {
protected:
    static GameObject& HealthFrame() { return Object("Player/Controls/Health"); }
    static float BarWidth() { return Object("Player/Controls/Health/Bar").GetTransform().LocalScale().x; }
};

TEST_F(PlayerTemplateTest, AsManyStrikesAsHisHealthKillHimAndHisDeathIsHeardOnce) {
    Load();
    int deaths = 0;
    int sceneDeaths = 0;
    // ListenersDeath is one assigned callback, while `death` takes added listeners. Each gets its
    // own counter, so a death announced twice on either route shows.
    Player::ListenersDeath() = [&deaths] { ++deaths; };
    player->death.AddListener([&sceneDeaths] { ++sceneDeaths; });
    const int health = player->health;
    ASSERT_GT(health, 1);
    // Stops one strike short: with a health of 5, strikes 1 to 4 leave 4, 3, 2 and 1, and he must
    // still live.
    for (int strike = 1; strike < health; ++strike) {
        player->StrikeZombie();
        EXPECT_EQ(player->health, health - strike);
        EXPECT_FALSE(player->isDead);
    }
    player->StrikeZombie();
    EXPECT_TRUE(player->isDead);
    // A strike on a dead player must not announce the death again; the frames after it give a late
    // second call time to show.
    player->StrikeZombie();
    Step(3, frame);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(sceneDeaths, 1);
    EXPECT_EQ(Player::CurrentHealth(), 0);
    EXPECT_EQ(Player::IdLastWeaponMain(), "") << "death forgets the carried weapons";
}

TEST_F(PlayerTemplateTest, TheBarShowsAtFullShrinksWhenHurtAndHealthComesBackUpToRecovery) {
    Load();
    const int health = player->health;
    const int recovery = player->recoveryHealth;
    // With a recovery value of 1 nothing would grow back after the strikes, and at full health its
    // cap could not be told from the ordinary maximum.
    ASSERT_GT(recovery, 1);
    ASSERT_LT(recovery, health);
    EXPECT_TRUE(HealthFrame().ActiveSelf()) << "the bar shows at full health too";
    EXPECT_NEAR(BarWidth(), 1.0f, 0.01f);

    while (player->health > 1) player->StrikeZombie();
    EXPECT_TRUE(HealthFrame().ActiveSelf());
    // The bar's x scale is the share of the starting health: 1 point of 5 gives 0.2.
    EXPECT_NEAR(BarWidth(), 1.0f / static_cast<float>(health), 0.01f);

    // Frames at 60 per second, rounded down, plus two to spare: 1.5 seconds give 92.
    const auto frames = [&](float seconds) { return static_cast<int>(seconds * 60.0f) + 2; };
    Step(frames(player->timeRecoveryHealth), frame);
    EXPECT_EQ(player->health, 2) << "one point back after timeRecoveryHealth";
    // Waits longer than the missing points need, so a regeneration that ran past the recovery
    // value would be seen.
    Step(frames(player->timeRecoveryHealth * static_cast<float>(recovery + 2)), frame);
    EXPECT_EQ(player->health, recovery) << "and no more than the recovery value";
    EXPECT_NEAR(BarWidth(), static_cast<float>(recovery) / static_cast<float>(health), 0.01f);
}

TEST_F(PlayerTemplateTest, HealthAndTheWeaponsHeldCarryIntoTheNextRoom) {
    Load();
    while (player->health > 1) player->StrikeZombie();
    // Switching first keeps the last check from passing merely because a fresh player starts with
    // that weapon.
    player->SwitchWeapon();
    WeaponHands* held = player->CurrentWeapon();
    ASSERT_NE(held, nullptr);
    // The id is copied because `held` goes with the room and must not be used after the next scene
    // loads.
    const std::string heldId = held->ID;
    const int recovery = player->recoveryHealth;
    // The next room is empty, so the values checked below can only come from the statics. `player`
    // is stale until Load runs again.
    ASSERT_TRUE(world->LoadSceneFromJson("next_room", {{"objects", nlohmann::json::array()}}, "next_room.json"));
    Step(1, frame);
    EXPECT_EQ(Player::CurrentHealth(), recovery) << "a hurt player enters the next room with the recovery value";
    EXPECT_EQ(Player::IdLastWeapon(), heldId);

    Load();
    EXPECT_EQ(player->health, recovery);
    ASSERT_NE(player->CurrentWeapon(), nullptr);
    EXPECT_EQ(player->CurrentWeapon()->ID, heldId) << "the weapon held last is taken again";
}

TEST_F(PlayerTemplateTest, GodModeKeepsHimAliveAtZero) {
    Load();
    int deaths = 0;
    Player::GodMode() = true;
    Player::ListenersDeath() = [&deaths] { ++deaths; };
    // Three strikes more than he has health: with 5 points the last three land at 0, which must
    // neither go negative nor kill him.
    const int strikes = player->health + 3;
    for (int strike = 0; strike < strikes; ++strike) player->StrikeZombie();
    EXPECT_EQ(player->health, 0);
    EXPECT_FALSE(player->isDead);
    EXPECT_EQ(deaths, 0);
}

TEST_F(PlayerTemplateTest, AStrikeCountsFromTheRegeneratedHealthAndRegenerationStartsAgain) {
    Load();
    const int recovery = player->recoveryHealth;
    while (player->health > recovery - 2) player->StrikeZombie();
    const auto frames = [&](float seconds) { return static_cast<int>(seconds * 60.0f) + 2; };
    // He is two points below the recovery value, so one wait gives back one point and leaves
    // regeneration still running when the next strike lands.
    Step(frames(player->timeRecoveryHealth), frame);
    EXPECT_EQ(player->health, recovery - 1);
    player->StrikeZombie();
    EXPECT_EQ(player->health, recovery - 2) << "the strike counts from the regenerated value";
    // Two frames short of a whole wait: for 2 seconds, 122 - 4 = 118 of 120 frames. A wait not
    // restarted by the strike would already have given a point.
    Step(frames(player->timeRecoveryHealth) - 4, frame);
    EXPECT_EQ(player->health, recovery - 2) << "the strike restarts the wait";
    // Two points are missing, so three waits reach the cap with time left over.
    Step(frames(player->timeRecoveryHealth * 3.0f), frame);
    EXPECT_EQ(player->health, recovery);
    EXPECT_EQ(player->speedHealth, 0.0f) << "regeneration stops at the recovery value";
}

TEST_F(PlayerTemplateTest, TheCarriedWeaponsAndTheirMagazinesCarryIntoTheNextRoom) {
    Load();
    // Taken before the strikes, because after the second Load `health` starts at the recovery
    // value and no longer tells the template's own.
    const int full = player->health;
    ASSERT_TRUE(player->mainWeapon);
    ASSERT_TRUE(player->backupWeapon);
    // The weapons go with the room; their names stay.
    const std::string main = player->mainWeapon->ID;
    const std::string backup = player->backupWeapon->ID;
    player->mainWeapon->SetMagazine(3);
    while (player->health > 1) player->StrikeZombie();
    player->SwitchWeapon();
    ASSERT_TRUE(world->LoadSceneFromJson("next_room", {{"objects", nlohmann::json::array()}}, "next_room.json"));
    Step(1, frame);
    EXPECT_EQ(Player::IdLastWeaponMain(), main);
    EXPECT_EQ(Player::MagazinMain(), 3);
    EXPECT_EQ(Player::IdLastWeaponBackup(), backup);
    EXPECT_EQ(Player::ListenersDeath(), nullptr) << "the room's death listener leaves with it";

    Load();
    EXPECT_EQ(player->mainWeapon->Magazine(), 3);
    EXPECT_EQ(player->health, player->recoveryHealth);
    EXPECT_EQ(player->StartHealth(), full) << "the bar still measures against the template's health";
}

TEST_F(PlayerTemplateTest, DamagedMagazineCountsAreClamped) {
    // One count above the magazine, one below zero and one ordinary: 4000 becomes magazineMax, -7
    // becomes 0, and 2 stays if the magazine holds that many.
    for (const int carried : {4000, -7, 2}) {
        // The statics are filled before Load, since the player takes his carried weapon and count
        // from them as he comes in.
        Player::IdLastWeaponMain() = "pistol";
        Player::MagazinMain() = carried;
        Load();
        WeaponHands& pistol = *player->mainWeapon;
        ASSERT_EQ(pistol.ID, "pistol") << "the template's main weapon";
        const int expected = std::clamp(carried, 0, pistol.magazineMax);
        EXPECT_EQ(pistol.Magazine(), expected) << carried;
        // The carried count is corrected too, not just the weapon's, so the bad number does not
        // travel on to a later room.
        EXPECT_EQ(Player::MagazinMain(), expected) << carried;
        LeaveAndForget();
    }
}

}  // namespace
}  // namespace dh::test
