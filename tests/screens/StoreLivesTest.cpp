/*
 * Covers buying lives in a store whose buttons each stand for one life count. The fixture starts a
 * run in mode room with three lives, so the buttons for lives 1 and 2 are already shut. A purchase
 * has to change the run, the save file, the balance and the button together.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "run/PlayerPrefsFile.h"
#include "run/SettingsStartGame.h"
#include "screens/StoreWeapons.h"
#include "tests/screens/StoreFixture.h"

namespace dh::test {
namespace {

class StoreLivesTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        SettingsStartGame::gameMode = "room";
        SettingsStartGame::numLives = 3;
    }
    // Counts from zero while the object names count from one, so Life(2) is the button Life 3.
    Button& Life(int k) const { return *Object("Canvas/Lives/Life " + std::to_string(k + 1)).GetComponent<Button>(); }
};

TEST_F(StoreLivesTest, OnlyButtonsAboveTheLivesHeldAreOpen) {
    LoadStore();
    Step();
    EXPECT_FALSE(Life(0).interactable);
    EXPECT_FALSE(Life(1).interactable);
    EXPECT_TRUE(Life(2).interactable);
    EXPECT_TRUE(Life(3).interactable);
}

TEST_F(StoreLivesTest, BuyingALifeAddsItToTheRun) {
    PlayerPrefsFile::SetInt("roommoney", 300);
    LoadStore();
    Step();
    Press("Canvas/Lives/Life 3");
    EXPECT_EQ(SettingsStartGame::numLives, 4);
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_numOfLives"), 4);
    // Life 3 costs 250, which leaves 50 of the 300.
    EXPECT_EQ(StoreWeapons::Money(), 50);
    EXPECT_FALSE(Life(2).IsEnabled());
    EXPECT_FALSE(Object("Canvas/Lives/Life 3/Label").ActiveSelf());
    EXPECT_EQ(Text("Canvas/Lives/Money"), "$50");
}

TEST_F(StoreLivesTest, TooLittleMoneyShutsEveryButton) {
    // One short of the 250 that Life 3 costs.
    PlayerPrefsFile::SetInt("roommoney", 249);
    LoadStore();
    Step();
    Press("Canvas/Lives/Life 4");
    EXPECT_EQ(SettingsStartGame::numLives, 3);
    EXPECT_EQ(StoreWeapons::Money(), 249);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(Life(k).interactable) << k;
}

}  // namespace
}  // namespace dh::test
