/*
 * Lets a walker kill the shipped player and checks the aftermath: the eaten area fires, the eating
 * sound plays and blood flows. The fight is stepped at 60 frames a second until the area switches
 * itself off, which marks the first bite.
 */
#include <gtest/gtest.h>

#include "gore/areas/AreaDamage.h"
#include "gore/blood/Blood.h"
#include "gore/blood/SourceOfBlood.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "tests/app/zombies/ZombieFixture.h"

namespace dh::test {
namespace {

using PlayerEatenTest = ZombieFixture;

// Drops in flight or lying as splats, from any pool.
int DropsInUse() {
    // The search also returns inactive objects, so drops waiting in a pool are sorted out by their
    // active state.
    int count = 0;
    for (const Blood* drop : FindObjectsOfType<Blood>(true))
        if (drop->GetGameObject().ActiveInHierarchy()) ++count;
    return count;
}

TEST_F(PlayerEatenTest, AWalkerThatKillsTheShippedPlayerEatsHimBleedingToTheEatingSound) {
    // Set before the load, so the player enters the scene with it.
    Player::CurrentHealth() = 1;  // one strike from death
    LoadWithPlayer({{"walker", {2.5f, 0}}}, {0, 0});
    ASSERT_NE(player, nullptr);
    AreaDamage* eaten = player->areaEathDeath.Get();
    ASSERT_NE(eaten, nullptr) << "the shipped player has no gore for being eaten";
    ASSERT_TRUE(eaten->IsEnabled());
    const auto wounds = player->GetGameObject().GetComponentsInChildren<SourceOfBlood>(true);
    ASSERT_FALSE(wounds.empty());

    // Gives up after 20 seconds, 1200 steps; the asserts below then tell what did not happen.
    for (int f = 0; f < 60 * 20 && eaten->IsEnabled(); ++f) Step(1, 1.0f / 60.0f);
    ASSERT_TRUE(player->isDead) << "the walker's strike kills";
    EXPECT_FALSE(eaten->IsEnabled()) << "the first bite fires the eaten area, once";
    ASSERT_TRUE(player->sound);
    EXPECT_EQ(player->sound->clip.Get(), player->soundEathDeath.Get());
    EXPECT_TRUE(player->sound->IsPlaying()) << "the eating sound replaces the death cry";

    // Half a second for the wounds to let drops out.
    Step(30, 1.0f / 60.0f);
    EXPECT_GT(DropsInUse(), 3) << "the bitten neck and chest bleed";
}

}  // namespace
}  // namespace dh::test
