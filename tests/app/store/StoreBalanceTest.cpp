/*
 * Follows the store's balance and purchases through a restart, the end of a run and a game over.
 * The balance lives in memory and in the preferences, and the tests tell the two apart by reading
 * StoreWeapons::Money for one and PlayerPrefsFile for the other. To imitate a restart, both the
 * loaded preferences and the StoreSelection are dropped before the store is loaded again.
 */
#include <gtest/gtest.h>

#include "modes/SettingsStartGame.h"
#include "run/PlayerPrefsFile.h"
#include "run/RunSeams.h"
#include "screens/StoreWeapons.h"
#include "screens/WeaponOfStore.h"
#include "tests/app/store/StoreFixture.h"

namespace dh::test {
namespace {

TEST_F(StoreFixture, BalanceAndPurchasesSurviveARestart) {
    PlayerPrefsFile::SetInt("money", 900);
    LoadStore();
    Step();
    Press("Canvas/Start Screen/Store");
    Choose("Shotgun", true);
    Press("Canvas/Weapon Store/Close");

    // A new process: nothing in memory, the save file on disk.
    PlayerPrefsFile::Reset();
    // Without this the purchase could survive in memory and the test would prove nothing about the
    // file.
    WorldState<StoreSelection>() = StoreSelection();
    LoadStore();
    // 900 less 725 makes 175 paid for the shotgun.
    EXPECT_EQ(store->GetMoney(), "$725");
    EXPECT_TRUE(Cell("Shotgun").isBuyed);
    EXPECT_FALSE(Cell("Deagle").isBuyed);
}

// Needs no scene, as the balance is static. The set value must read back exactly, and 123456789
// plus 11 gives 123456800.
TEST_F(StoreFixture, TheBalanceHidesInMemory) {
    StoreWeapons::Money(123456789);
    EXPECT_EQ(StoreWeapons::Money(), 123456789);
    StoreWeapons::AddMoney(11);
    EXPECT_EQ(StoreWeapons::Money(), 123456800);
}

TEST_F(StoreFixture, TheRunsResultReachesTheStoresBalance) {
    PlayerPrefsFile::SetInt("money", 100);
    LoadStore();
    // The run adds its 250 through the weapon store seam that the fixture fills, so 100 becomes
    // 350.
    SettingsStartGame::ResultGame(0, 0.0f, 250);
    EXPECT_EQ(StoreWeapons::Money(), 350);
    EXPECT_EQ(store->GetMoney(), "$350");
    // The level's money reaches the save store with the next store write.
    EXPECT_EQ(PlayerPrefsFile::GetInt("money"), 100);
    store->UpdateMoney();
    EXPECT_EQ(PlayerPrefsFile::GetInt("money"), 350);
}

TEST_F(StoreFixture, GameOverWithWeaponResetForgetsPurchasesAndBalance) {
    PlayerPrefsFile::SetInt("money", 1000);
    LoadStore();
    Step();
    Choose("Shotgun", true);
    ASSERT_TRUE(store->IsBuyed("shotgun"));
    // Mode and lives are global and set before GameOver, which works on the current run.
    SettingsStartGame::GameMode() = "room";
    SettingsStartGame::NumLives() = 1;

    SettingsStartGame::GameOver(true, true);
    EXPECT_EQ(StoreWeapons::Money(), 0);
    EXPECT_EQ(StoreWeapons::MainWeapon(), "");
    EXPECT_FALSE(PlayerPrefsFile::HasKey("shotgun"));
    EXPECT_FALSE(PlayerPrefsFile::HasKey("money"));

    // Loads once more from disk, to show that the purchase is gone from the file as well as from
    // memory.
    PlayerPrefsFile::Reset();
    WorldState<StoreSelection>() = StoreSelection();
    LoadStore();
    EXPECT_FALSE(Cell("Shotgun").isBuyed);
    EXPECT_EQ(store->GetMoney(), "$0");
}

// The counterpart of the test above: the same purchase, but without the reset the balance stays at
// 1000 - 175 = 825.
TEST_F(StoreFixture, GameOverWithoutWeaponResetKeepsThem) {
    PlayerPrefsFile::SetInt("money", 1000);
    LoadStore();
    Step();
    Choose("Shotgun", true);
    SettingsStartGame::GameMode() = "room";
    SettingsStartGame::GameOver(false);
    EXPECT_EQ(StoreWeapons::Money(), 825);
    EXPECT_TRUE(store->IsBuyed("shotgun"));
}

}  // namespace
}  // namespace dh::test
