/*
 * Drives the room mode's start screen from a balance of $800 through the purchase of a backup
 * shotgun and back again. Clicks and presses go to the objects of the loaded scene, and the
 * outcome is read in three places: the texts and images on screen, the StoreWeapons state and the
 * saved preferences. The balance is stored before the scene loads, so that the first screen
 * already shows it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "run/PlayerPrefsFile.h"
#include "screens/StoreWeapons.h"
#include "screens/WeaponOfStore.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// The shipped start screen of the room mode with its weapon store beside it.
class StartScreenStoreTest : public GameFixture {
protected:
    void LoadStartScreen() const { ASSERT_TRUE(world->LoadScene("room_start")); }
    static Image& ImageAt(const std::string& path) { return *Object(path).GetComponent<Image>(); }
    // The store cell's own sprite is the expected value, so the images are compared by pointer and
    // the checks hold whatever picture the cell carries.
    static Sprite* IconOf(const std::string& cell) {
        return Object("Canvas/Weapon Store/View/Grid/" + cell).GetComponent<WeaponOfStore>()->icon.Get();
    }
};

TEST_F(StartScreenStoreTest, BuyingABackupWeaponShowsOnTheStartScreenAndIsSaved) {
    PlayerPrefsFile::SetInt("money", 800);
    LoadStartScreen();
    Step(2);

    EXPECT_EQ(TextOf("Canvas/Start Screen/Money"), "$800");
    EXPECT_EQ(ImageAt("Canvas/Start Screen/Main Weapon").sprite.Get(), IconOf("Pistol"));
    EXPECT_FALSE(Object("Canvas/Start Screen/Backup Weapon").ActiveSelf());
    EXPECT_FALSE(Object("Canvas/Weapon Store").ActiveSelf());

    Press("Canvas/Start Screen/Store");
    Step();
    ASSERT_TRUE(Object("Canvas/Weapon Store").ActiveSelf());
    EXPECT_FALSE(Object("Canvas/Start Screen").ActiveSelf());
    EXPECT_EQ(TextOf("Canvas/Weapon Store/Money"), "$800");

    PointerEventData click;
    Object("Canvas/Weapon Store/View/Grid/Shotgun").GetComponent<WeaponOfStore>()->OnPointerClick(click);
    ASSERT_TRUE(Object("Canvas/Weapon Store/Select").ActiveSelf());
    Press("Canvas/Weapon Store/Select/Backup");
    EXPECT_EQ(StoreWeapons::backupWeapon, "shotgun");
    // The shotgun takes 500 of the 800.
    EXPECT_EQ(StoreWeapons::Money(), 300);

    Step(60);
    Press("Canvas/Weapon Store/Close");
    Step();
    EXPECT_TRUE(Object("Canvas/Start Screen").ActiveSelf());
    EXPECT_EQ(TextOf("Canvas/Start Screen/Money"), "$300");
    ASSERT_TRUE(Object("Canvas/Start Screen/Backup Weapon").ActiveSelf());
    EXPECT_EQ(ImageAt("Canvas/Start Screen/Backup Weapon").sprite.Get(), IconOf("Shotgun"));

    // Closing the store wrote the save file.
    PlayerPrefsFile::Reset();
    // Read after the reset, so that the values have to come from the saved file and not from
    // memory.
    EXPECT_EQ(PlayerPrefsFile::GetInt("shotgun"), 1);
    EXPECT_EQ(PlayerPrefsFile::GetInt("money"), 300);
}

}  // namespace
}  // namespace dh::test
