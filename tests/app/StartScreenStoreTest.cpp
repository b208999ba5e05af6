/*
 * Drives the room mode's start screen and its weapon store through their own buttons, then checks
 * the labels, the icons and the save file. Saved values are set before the scene is loaded, so
 * that the screen starts from them. To see what reached the file, the tests call
 * PlayerPrefsFile::Reset and read again, which leaves out values held in memory alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "modes/SettingsStartGame.h"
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
    // Gives the sprite itself, so a test can compare pointers and prove that the start screen
    // shows the same picture as the store's cell. It is also used while the store is closed.
    static Sprite* IconOf(const std::string& cell) {
        return Object("Canvas/Weapon Store/View/Grid/" + cell).GetComponent<WeaponOfStore>()->icon.Get();
    }
};

TEST_F(StartScreenStoreTest, BuyingABackupWeaponShowsOnTheStartScreenAndIsSaved) {
    // More than the shotgun costs: 800 - 175 leaves the 625 expected further down.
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
    // The click on a cell buys nothing yet; it opens the choice of slot, and the Backup button
    // there completes the purchase.
    Object("Canvas/Weapon Store/View/Grid/Shotgun").GetComponent<WeaponOfStore>()->OnPointerClick(click);
    ASSERT_TRUE(Object("Canvas/Weapon Store/Select").ActiveSelf());
    Press("Canvas/Weapon Store/Select/Backup");
    EXPECT_EQ(StoreWeapons::BackupWeapon(), "shotgun");
    EXPECT_EQ(StoreWeapons::Money(), 625);

    Step(60);
    Press("Canvas/Weapon Store/Close");
    Step();
    EXPECT_TRUE(Object("Canvas/Start Screen").ActiveSelf());
    EXPECT_EQ(TextOf("Canvas/Start Screen/Money"), "$625");
    ASSERT_TRUE(Object("Canvas/Start Screen/Backup Weapon").ActiveSelf());
    EXPECT_EQ(ImageAt("Canvas/Start Screen/Backup Weapon").sprite.Get(), IconOf("Shotgun"));

    // Closing the store wrote the save file.
    PlayerPrefsFile::Reset();
    // The weapon's own name is the key under which owning it is saved.
    EXPECT_EQ(PlayerPrefsFile::GetInt("shotgun"), 1);
    EXPECT_EQ(PlayerPrefsFile::GetInt("money"), 625);
}

TEST_F(StartScreenStoreTest, ANewRunShowsItsLivesAndTheStartButtonBeginsIt) {
    LoadStartScreen();
    Step();
    auto* screen = Object("Canvas/Start Screen").GetComponent<SettingsStartGame>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(SettingsStartGame::GameMode(), screen->nameGameMode);
    EXPECT_EQ(SettingsStartGame::NumLives(), screen->startNumLives);
    EXPECT_EQ(TextOf("Canvas/Start Screen/Lives"), std::to_string(screen->startNumLives));
    EXPECT_EQ(TextOf("Canvas/Start Screen/Start/Label"), "В бой");
    // A new run has all its lives, so there is one icon for each and none is switched off.
    ASSERT_EQ(screen->showImageNumLives.size(), static_cast<std::size_t>(screen->startNumLives));
    for (const auto& icon : screen->showImageNumLives) EXPECT_TRUE(icon && icon->GetGameObject().ActiveSelf());

    // Copied because the screen goes away with its scene once the start button is pressed, and
    // both names are needed after that.
    const std::string mode = screen->nameGameMode;
    const std::string level = screen->sceneGameLevel;
    Press("Canvas/Start Screen/Start");
    Step(3);
    // Searched in the whole list of loaded scenes, since the level scene may already have led on
    // to another one within the three frames.
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), level), scenes.end()) << "the level was loaded";
    PlayerPrefsFile::Reset();
    EXPECT_EQ(PlayerPrefsFile::GetInt(mode + "_countStart"), 1) << "the start was saved";
}

}  // namespace
}  // namespace dh::test
