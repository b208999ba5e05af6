/*
 * Checks how the weapon store keeps the main and backup weapons: choosing, swapping, buying on
 * choice, and what stays after another load. Choose takes a cell and a flag, true for the main
 * slot and false for the backup. Results are read from the store and from the static MainWeapon
 * and BackupWeapon, which the start of a game can read without a store at hand. Further tests
 * cover the properties panel, the category tabs and the balance kept for each store id.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "run/PlayerPrefsFile.h"
#include "screens/StoreWeapons.h"
#include "screens/WeaponOfStore.h"
#include "tests/app/store/StoreFixture.h"

namespace dh::test {
namespace {

// Starts with the pistol as main, the deagle as backup and $2000. The deagle is saved as bought
// before the load, so choosing it costs nothing.
class WeaponSelectionTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        PlayerPrefsFile::SetInt("money", 2000);
        PlayerPrefsFile::SetInt("deagle", 1);
        LoadStore([](nlohmann::json& s) { s["backupDefault"] = "deagle"; });
        Step();
        store->OnShowScreen();
    }
};

// One weapon does not fill both slots: when the backup moves to main, the old main takes the place
// it left.
TEST_F(WeaponSelectionTest, BackupChosenAsMainSwapsThem) {
    Choose("Deagle", true);
    EXPECT_EQ(store->SelectedMain(), "deagle");
    EXPECT_EQ(store->SelectedBackup(), "pistol");
    EXPECT_EQ(StoreWeapons::MainWeapon(), "deagle");
    EXPECT_EQ(StoreWeapons::BackupWeapon(), "pistol");
}

TEST_F(WeaponSelectionTest, MainChosenAsMainChangesNothing) {
    Choose("Pistol", true);
    EXPECT_EQ(store->SelectedMain(), "pistol");
    EXPECT_EQ(store->SelectedBackup(), "deagle");
}

// The same swap from the other side, so the main slot is not left empty.
TEST_F(WeaponSelectionTest, MainChosenAsBackupSwapsThem) {
    Choose("Pistol", false);
    EXPECT_EQ(store->SelectedMain(), "deagle");
    EXPECT_EQ(store->SelectedBackup(), "pistol");
}

TEST_F(WeaponSelectionTest, ChoosingANewWeaponBuysItAndMarksTheSelection) {
    Choose("Shotgun", false);
    EXPECT_TRUE(store->IsBuyed("shotgun"));
    // The scene's price of $175 is taken from 2000, which leaves 1825.
    EXPECT_EQ(StoreWeapons::Money(), 1825);
    EXPECT_EQ(store->SelectedMain(), "pistol");
    EXPECT_EQ(store->SelectedBackup(), "shotgun");
    EXPECT_EQ(Cell("Shotgun").background->color, Cell("Shotgun").colorSelected);
    EXPECT_EQ(Cell("Pistol").background->color, Cell("Pistol").colorSelected);
    // The deagle has lost the backup slot to the shotgun, so it falls back from the selected
    // colour to the bought one.
    EXPECT_EQ(Cell("Deagle").background->color, Cell("Deagle").colorBought);
}

TEST_F(WeaponSelectionTest, OpeningAWeaponShowsItsProperties) {
    // Damage, magazine, shots a second and reload time; what a weapon lacks shows as a dash.
    struct Shown {
        const char* cell;
        const char* name;
        const char* properties;
    };
    // The pistol reads 4 damage, 8 rounds, 7 shots a second and 1.1 to reload. The axe has neither
    // magazine nor reload, so its second and fourth lines are dashes.
    for (const Shown& weapon :
         {Shown{"Pistol", "Makarov", "4\n8\n7\n1.1"}, Shown{"Axe", "Fire Axe", "30\n- -\n1.8\n- -"}}) {
        store->OnClickWeapon(Cell(weapon.cell));
        EXPECT_TRUE(Object("Canvas/Weapon Store/Select").ActiveSelf()) << weapon.cell;
        EXPECT_EQ(Text("Canvas/Weapon Store/Select/Name"), weapon.name);
        EXPECT_EQ(Text("Canvas/Weapon Store/Select/Properties"), weapon.properties);
        EXPECT_EQ(Object("Canvas/Weapon Store/Select/Icon").GetComponent<Image>()->sprite.Get(),
                  Cell(weapon.cell).icon.Get());
        // Opening a weapon does not choose it: the main icon stays the pistol's even while the axe
        // is shown.
        EXPECT_EQ(Object("Canvas/Weapon Store/Select/Main Icon").GetComponent<Image>()->sprite.Get(),
                  Cell("Pistol").icon.Get());
        // Closed again so that the next round's check sees the panel opened by its own click.
        store->CloseScreenSelect();
    }
}

TEST_F(WeaponSelectionTest, CategoryTabsShowTheirWeaponsInOrder) {
    Press("Canvas/Weapon Store/Tab Shotguns");
    EXPECT_TRUE(Object("Canvas/Weapon Store/View/Grid/Shotgun").ActiveSelf());
    EXPECT_FALSE(Object("Canvas/Weapon Store/View/Grid/Pistol").ActiveSelf());
    // The open tab is the one that cannot be pressed.
    EXPECT_FALSE(Object("Canvas/Weapon Store/Tab Shotguns").GetComponent<Button>()->interactable);
    EXPECT_TRUE(Object("Canvas/Weapon Store/Tab Pistols").GetComponent<Button>()->interactable);
    // One row: 120 high, 15 apart, 15 above.
    EXPECT_FLOAT_EQ(Object("Canvas/Weapon Store/View/Grid").GetComponent<RectTransform>()->rect().height, 150.0f);

    Press("Canvas/Weapon Store/Tab Pistols");
    EXPECT_TRUE(Object("Canvas/Weapon Store/View/Grid/Pistol").ActiveSelf());
    EXPECT_TRUE(Object("Canvas/Weapon Store/View/Grid/Deagle").ActiveSelf());
    EXPECT_FALSE(Object("Canvas/Weapon Store/View/Grid/Shotgun").ActiveSelf());
    // Hidden cells remain children of the grid, so the open tab's weapons are looked for at the
    // end of the list, in their tab's order: Pistol, then Deagle.
    const auto& cells = Object("Canvas/Weapon Store/View/Grid").Children();
    EXPECT_EQ(cells[cells.size() - 1]->Name(), "Deagle");
    EXPECT_EQ(cells[cells.size() - 2]->Name(), "Pistol");
}

TEST_F(StoreFixture, AnotherStoreClearsTheSelectionAndLoadsItsOwnBalance) {
    PlayerPrefsFile::SetInt("money", 700);
    PlayerPrefsFile::SetInt("crowdmoney", 40);
    LoadStore();
    Step();
    Choose("Pistol", false);
    // Makes sure there is a selection to lose before the other store is loaded.
    ASSERT_EQ(StoreWeapons::BackupWeapon(), "pistol");

    // The store id goes in front of the saved key, so this store reads "crowdmoney" and gets $40.
    LoadStore([](nlohmann::json& s) { s["idStore"] = "crowd"; });
    EXPECT_EQ(store->GetMoney(), "$40");
    EXPECT_EQ(StoreWeapons::MainWeapon(), "");
    EXPECT_EQ(StoreWeapons::BackupWeapon(), "");

    // Going back reads the first store's balance again instead of keeping the $40.
    LoadStore();
    EXPECT_EQ(store->GetMoney(), "$700");
}

// There is no earlier store to differ from on the first load, so the balance must not depend on
// the id having changed.
TEST_F(StoreFixture, TheFirstStoreLoadsItsBalanceEvenWithTheEmptyId) {
    PlayerPrefsFile::SetInt("money", 640);
    LoadStore();
    EXPECT_EQ(store->GetMoney(), "$640");
}

TEST_F(StoreFixture, SameStoreAgainKeepsTheSelection) {
    PlayerPrefsFile::SetInt("deagle", 1);
    LoadStore();
    Step();
    Choose("Deagle", true);
    Choose("Pistol", false);
    // The id is the same as before, so the pair survives the load, unlike the change of store
    // above.
    LoadStore();
    EXPECT_EQ(store->SelectedMain(), "deagle");
    EXPECT_EQ(store->SelectedBackup(), "pistol");
}

}  // namespace
}  // namespace dh::test
