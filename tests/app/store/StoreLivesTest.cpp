/*
 * Buys lives through the start screen's buttons and checks the run's lives, the saved values, the
 * balance and the labels against each other. A balance that matters is written to the prefs before
 * LoadStore, and a frame is stepped before the buttons are read or pressed.
 */
#include <gtest/gtest.h>

#include "modes/SettingsStartGame.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "run/PlayerPrefsFile.h"
#include "screens/StoreWeapons.h"
#include "tests/app/store/StoreFixture.h"

namespace dh::test {
namespace {

// The lives store of the shipped room start screen: a new run holds three lives; the
// hearts sell the second to the fifth for 500 each.
class StoreLivesTest : public StoreFixture {
protected:
    // n is the number of lives the run holds after buying this heart, from 2 to 5, so Life(4)
    // takes it from three to four.
    static Button& Life(int n) {
        return *Object("Canvas/Lives Store/Frame/Life " + std::to_string(n)).GetComponent<Button>();
    }
};

TEST_F(StoreLivesTest, OnlyButtonsAboveTheLivesHeldAreOpen) {
    LoadStore();
    Step();
    ASSERT_EQ(SettingsStartGame::NumLives(), 3);
    EXPECT_FALSE(Life(2).interactable);
    EXPECT_FALSE(Life(3).interactable);
    EXPECT_TRUE(Life(4).interactable);
    EXPECT_TRUE(Life(5).interactable);
}

TEST_F(StoreLivesTest, BuyingALifeAddsItToTheRun) {
    PlayerPrefsFile::SetInt("money", 600);
    LoadStore();
    Step();
    Press("Canvas/Start Screen/Buy Lives");
    EXPECT_TRUE(Object("Canvas/Lives Store").ActiveSelf());
    EXPECT_EQ(Text("Canvas/Lives Store/Frame/Money"), "$600");
    Press("Canvas/Lives Store/Frame/Life 4");
    EXPECT_EQ(SettingsStartGame::NumLives(), 4);
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_numOfLives"), 4);
    EXPECT_EQ(StoreWeapons::Money(), 100);
    // A bought heart is told from a shut one by its disabled Button component, not by the
    // interactable flag.
    EXPECT_FALSE(Life(4).IsEnabled());
    EXPECT_FALSE(Object("Canvas/Lives Store/Frame/Life 4/Cost").ActiveSelf());
    EXPECT_EQ(Text("Canvas/Lives Store/Frame/Money"), "$100");
}

TEST_F(StoreLivesTest, TooLittleMoneyShutsEveryButton) {
    PlayerPrefsFile::SetInt("money", 499);
    LoadStore();
    Step();
    Press("Canvas/Start Screen/Buy Lives");
    // 499 is one short of the price, so the press must change neither lives nor balance.
    Press("Canvas/Lives Store/Frame/Life 5");
    EXPECT_EQ(SettingsStartGame::NumLives(), 3);
    EXPECT_EQ(StoreWeapons::Money(), 499);
    for (int n = 2; n <= 5; ++n) EXPECT_FALSE(Life(n).interactable) << n;
}

}  // namespace
}  // namespace dh::test
