/*
 * Checks how main and backup weapons are chosen, swapped and kept, and how the store's panel and
 * tabs show them. WeaponSelectionTest starts with the pistol as main, the revolver as backup and
 * money to spare, and its tests choose from there. The tests on the plain StoreFixture load a
 * store twice or under another id, to see which static state lasts from one load to the next.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "run/PlayerPrefsFile.h"
#include "screens/StoreWeapons.h"
#include "screens/WeaponOfStore.h"
#include "tests/screens/StoreFixture.h"

namespace dh::test {
namespace {

class WeaponSelectionTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // Both keys are written before LoadStore so that the store starts with them: the revolver
        // must be owned to serve as the default backup.
        PlayerPrefsFile::SetInt("roommoney", 2000);
        PlayerPrefsFile::SetInt("roomrevolver", 1);
        LoadStore([](nlohmann::json& s) { s["backupDefault"] = "revolver"; });
        Step();
        store->OnShowScreen();
    }
};

// A weapon never fills both places here: taking the backup as main sends the old main to backup.
TEST_F(WeaponSelectionTest, BackupChosenAsMainSwapsThem) {
    Choose("Revolver", true);
    EXPECT_EQ(store->SelectedMain(), "revolver");
    EXPECT_EQ(store->SelectedBackup(), "pistol");
    EXPECT_EQ(StoreWeapons::mainWeapon, "revolver");
    EXPECT_EQ(StoreWeapons::backupWeapon, "pistol");
}

TEST_F(WeaponSelectionTest, MainChosenAsMainChangesNothing) {
    Choose("Pistol", true);
    EXPECT_EQ(store->SelectedMain(), "pistol");
    EXPECT_EQ(store->SelectedBackup(), "revolver");
}

// The same swap from the other side: the revolver moves up so that the main place is not left
// empty.
TEST_F(WeaponSelectionTest, MainChosenAsBackupSwapsThem) {
    Choose("Pistol", false);
    EXPECT_EQ(store->SelectedMain(), "revolver");
    EXPECT_EQ(store->SelectedBackup(), "pistol");
}

TEST_F(WeaponSelectionTest, ChoosingANewWeaponBuysItAndMarksTheSelection) {
    Choose("Shotgun", false);
    EXPECT_TRUE(store->IsBuyed("shotgun"));
    // Choosing an unowned weapon buys it first: 2000 - 500.
    EXPECT_EQ(StoreWeapons::Money(), 1500);
    EXPECT_EQ(store->SelectedMain(), "pistol");
    EXPECT_EQ(store->SelectedBackup(), "shotgun");
    EXPECT_EQ(Cell("Shotgun").background->color, Cell("Shotgun").colorSelected);
    EXPECT_EQ(Cell("Pistol").background->color, Cell("Pistol").colorSelected);
    // The revolver was pushed out of the backup place but is still owned, so it falls back to the
    // bought colour.
    EXPECT_EQ(Cell("Revolver").background->color, Cell("Revolver").colorBought);
}

TEST_F(WeaponSelectionTest, OpeningAWeaponShowsItsProperties) {
    store->OnClickWeapon(Cell("Pistol"));
    EXPECT_TRUE(Object("Canvas/Store/Select").ActiveSelf());
    EXPECT_EQ(Text("Canvas/Store/Select/Name"), "Pistol");
    // One property on each line; the two middle ones have no value to show for the pistol and read
    // as dashes.
    EXPECT_EQ(Text("Canvas/Store/Select/Properties"), "10\n- -\n- -\n1.5");
    EXPECT_EQ(Object("Canvas/Store/Select/Main Icon").GetComponent<Image>()->sprite.Get(), Cell("Pistol").icon.Get());
}

TEST_F(WeaponSelectionTest, CategoryTabsShowTheirWeaponsInOrder) {
    Press("Canvas/Store/Tab Shotguns");
    EXPECT_TRUE(Object("Canvas/Store/View/Grid/Shotgun").ActiveSelf());
    EXPECT_FALSE(Object("Canvas/Store/View/Grid/Pistol").ActiveSelf());
    // The open tab cannot be pressed again, while the others can.
    EXPECT_FALSE(Object("Canvas/Store/Tab Shotguns").GetComponent<Button>()->interactable);
    EXPECT_TRUE(Object("Canvas/Store/Tab Pistols").GetComponent<Button>()->interactable);
    // One row: floor(80 + 10.5) + 5.
    EXPECT_FLOAT_EQ(Object("Canvas/Store/View/Grid").GetComponent<RectTransform>()->rect().height, 95.0f);

    Press("Canvas/Store/Tab Pistols");
    EXPECT_TRUE(Object("Canvas/Store/View/Grid/Pistol").ActiveSelf());
    EXPECT_TRUE(Object("Canvas/Store/View/Grid/Revolver").ActiveSelf());
    EXPECT_FALSE(Object("Canvas/Store/View/Grid/Shotgun").ActiveSelf());
    // The tab's weapons are the last children of the grid in display order, so the check counts
    // from the end and does not depend on where the hidden cells lie.
    const auto& cells = Object("Canvas/Store/View/Grid").Children();
    EXPECT_EQ(cells[cells.size() - 1]->Name(), "Revolver");
    EXPECT_EQ(cells[cells.size() - 2]->Name(), "Pistol");
}

TEST_F(StoreFixture, AnotherStoreClearsTheSelectionAndLoadsItsOwnBalance) {
    PlayerPrefsFile::SetInt("roommoney", 700);
    PlayerPrefsFile::SetInt("crowdmoney", 40);
    LoadStore();
    Step();
    // The pistol is free, so the balance stays at 700 for the last check.
    Choose("Pistol", false);
    ASSERT_EQ(StoreWeapons::backupWeapon, "pistol");

    // The new id changes the key prefix, so the balance comes from crowdmoney, and the selection
    // made in room is dropped.
    LoadStore([](nlohmann::json& s) { s["idStore"] = "crowd"; });
    EXPECT_EQ(store->GetMoney(), "$40");
    EXPECT_EQ(StoreWeapons::mainWeapon, "");
    EXPECT_EQ(StoreWeapons::backupWeapon, "");

    // Going back reads roommoney again, so the 40 of the other store has not overwritten it.
    LoadStore();
    EXPECT_EQ(store->GetMoney(), "$700");
}

TEST_F(StoreFixture, TheFirstStoreLoadsItsBalanceEvenWithTheEmptyId) {
    PlayerPrefsFile::SetInt("money", 640);
    // The money key is the id followed by money, so without an id it is just money.
    LoadStore([](nlohmann::json& s) { s["idStore"] = ""; });
    EXPECT_EQ(store->GetMoney(), "$640");
}

TEST_F(StoreFixture, SameStoreAgainKeepsTheSelection) {
    PlayerPrefsFile::SetInt("roomrevolver", 1);
    LoadStore();
    Step();
    Choose("Revolver", true);
    Choose("Pistol", false);
    // Loading the same id again must not bring back the default main weapon, the pistol.
    LoadStore();
    EXPECT_EQ(store->SelectedMain(), "revolver");
    EXPECT_EQ(store->SelectedBackup(), "pistol");
}

}  // namespace
}  // namespace dh::test
