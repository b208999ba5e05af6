/*
 * Checks the buttons that sell extra lives against the saved balance and the static number of
 * lives. A press pays, adds a life and closes its button, while a press without enough money
 * changes neither. The last test covers the text that displays the balance.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/PlayerPrefsFile.h"
#include "run/SettingsStartGame.h"
#include "screens/BuyingLives.h"
#include "screens/DisplayMoney.h"
#include "screens/StoreWeapons.h"
#include "tests/screens/StoreFixture.h"

namespace dh::test {
namespace {

class BuyingLivesTest : public StoreFixture {
protected:
    // Mode, lives and balance must be in place before LoadStore(). The balance key is the mode
    // name followed directly by "money".
    void SetUp() override {
        StoreFixture::SetUp();
        SettingsStartGame::gameMode = "room";
        SettingsStartGame::numLives = 1;
        PlayerPrefsFile::SetInt("roommoney", 300);
        LoadStore();
    }
    // Nothing here sets the component's button or textCost: it finds them itself, so the Button
    // and the Cost label are created before it.
    BuyingLives& AddLifeButton(const std::string& name) const {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Button>();
        GameObject* label = GameObject::Create("Cost", &object->GetTransform());
        label->AddComponent<dh::Text>()->text = "$200";
        auto* life = object->AddComponent<BuyingLives>();
        life->storeWeapons = store;
        life->cost = 200;
        return *life;
    }
};

// With one life held the first two buttons open and the third stays shut. The exact count of 3
// also needs the static counter to start at zero.
TEST_F(BuyingLivesTest, ButtonsBeyondTheLivesHeldStayShut) {
    BuyingLives& first = AddLifeButton("Life A");
    BuyingLives& second = AddLifeButton("Life B");
    BuyingLives& third = AddLifeButton("Life C");
    Step();
    EXPECT_TRUE(first.button->interactable);
    EXPECT_TRUE(second.button->interactable);
    EXPECT_FALSE(third.button->interactable);
    EXPECT_EQ(BuyingLives::numButtons, 3);
}

// The first life takes 200 of 300. The remaining 100 do not cover the second, whose press is
// refused and shuts the button.
TEST_F(BuyingLivesTest, ALifeIsPaidOnceAndRefusedWhenTheMoneyRunsOut) {
    BuyingLives& first = AddLifeButton("Life A");
    BuyingLives& second = AddLifeButton("Life B");
    Step();
    first.button->Press();
    EXPECT_EQ(SettingsStartGame::numLives, 2);
    EXPECT_EQ(StoreWeapons::Money(), 100);
    EXPECT_FALSE(first.button->IsEnabled());
    EXPECT_FALSE(first.textCost->GetGameObject().ActiveSelf());

    second.button->Press();
    EXPECT_EQ(SettingsStartGame::numLives, 2);
    EXPECT_EQ(StoreWeapons::Money(), 100);
    EXPECT_FALSE(second.button->interactable);
}

// Uses the plain StoreFixture, without the "room" mode set above, so the key is just "money".
TEST_F(StoreFixture, BalanceTextShowsTheSavedBalance) {
    PlayerPrefsFile::SetInt("money", 75);
    GameObject* object = GameObject::Create("Balance");
    object->AddComponent<dh::Text>();
    // Added after the Text, because it fills in the balance right away, without a Step().
    auto* display = object->AddComponent<DisplayMoney>();
    EXPECT_EQ(display->currentMoney, 75);
    EXPECT_EQ(object->GetComponent<dh::Text>()->text, "$75");
}

}  // namespace
}  // namespace dh::test
