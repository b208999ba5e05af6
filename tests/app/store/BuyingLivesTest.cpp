/*
 * Checks the sale of lives on the clearing's start screen and the balance text of the main menu. A
 * test stores lives and money first, then loads a scene whose document has been widened to three
 * heart buttons. Pressing a button must change the lives, the balance and the button together, or
 * leave them alone when the money is short.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "modes/SettingsStartGame.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "run/PlayerPrefsFile.h"
#include "screens/BuyingLives.h"
#include "screens/DisplayMoney.h"
#include "screens/StoreWeapons.h"
#include "tests/app/store/StoreFixture.h"

namespace dh::test {
namespace {

// The clearing's start screen sells a life for 400 with one heart button; the variant
// hangs two more copies of it beside the shipped one.
class BuyingLivesTest : public StoreFixture {
protected:
    // The preferences are written before the load, so the screen starts from them.
    void LoadClearingStart(int savedLives, int money) {
        PlayerPrefsFile::SetInt("clearing_numOfLives", savedLives);
        PlayerPrefsFile::SetInt("money", money);
        LoadShipped("clearing_start", [](nlohmann::json& scene) {
            nlohmann::json& screen = StartScreenOf(scene);
            // A copy, not a reference: push_back below may move the children in memory, and a
            // reference to one of them would then dangle.
            const nlohmann::json shipped = ChildNamed(screen, "Buy Life");
            for (const char* name : {"Buy Life 2", "Buy Life 3"}) {
                nlohmann::json copy = shipped;
                copy["name"] = name;
                screen["children"].push_back(copy);
            }
        });
        ASSERT_NE(store, nullptr);
    }
    // Returns a reference into the document, so what the caller changes lands in the scene that
    // gets loaded. Looks at direct children only and throws when no name matches.
    static nlohmann::json& ChildNamed(nlohmann::json& object, const std::string& name) {
        for (nlohmann::json& child : object["children"])
            if (child["name"] == name) return child;
        throw std::runtime_error("no child " + name);
    }
    static nlohmann::json& StartScreenOf(nlohmann::json& scene) {
        for (nlohmann::json& root : scene["objects"])
            if (root["name"] == "Canvas") return ChildNamed(root, "Start Screen");
        throw std::runtime_error("no canvas");
    }
    static BuyingLives& Life(const std::string& name) {
        return *Object("Canvas/Start Screen/" + name).GetComponent<BuyingLives>();
    }
};

// With one life held, the first two buttons are open and the third stays shut, although 500 would
// pay for a life.
TEST_F(BuyingLivesTest, ButtonsBeyondTheLivesHeldStayShut) {
    LoadClearingStart(1, 500);
    Step();
    ASSERT_EQ(SettingsStartGame::NumLives(), 1);
    EXPECT_TRUE(Life("Buy Life").button->interactable);
    EXPECT_TRUE(Life("Buy Life 2").button->interactable);
    EXPECT_FALSE(Life("Buy Life 3").button->interactable);
    EXPECT_EQ(BuyingLives::NumButtons(), 3);
}

// The first life costs 400 of the 500 and leaves 100. That is short of the next 400, so the second
// press must change neither lives nor money.
TEST_F(BuyingLivesTest, ALifeIsPaidOnceAndRefusedWhenTheMoneyRunsOut) {
    LoadClearingStart(1, 500);
    Step();
    BuyingLives& first = Life("Buy Life");
    BuyingLives& second = Life("Buy Life 2");
    Press("Canvas/Start Screen/Buy Life");
    EXPECT_EQ(SettingsStartGame::NumLives(), 2);
    // The bought life is in the preferences at once, with no further step.
    EXPECT_EQ(PlayerPrefsFile::GetInt("clearing_numOfLives"), 2);
    EXPECT_EQ(StoreWeapons::Money(), 100);
    // The used button is disabled and its price hidden, while the refused one below is checked
    // through `interactable`.
    EXPECT_FALSE(first.button->IsEnabled());
    EXPECT_FALSE(Object("Canvas/Start Screen/Buy Life/Cost").ActiveSelf());

    Press("Canvas/Start Screen/Buy Life 2");
    EXPECT_EQ(SettingsStartGame::NumLives(), 2);
    EXPECT_EQ(StoreWeapons::Money(), 100);
    EXPECT_FALSE(second.button->interactable);
}

// Runs on the plain StoreFixture, as it needs no heart buttons. LoadShipped does not insist on a
// StoreWeapons, so the menu loads the same way.
TEST_F(StoreFixture, BalanceTextShowsTheSavedBalance) {
    PlayerPrefsFile::SetInt("money", 75);
    LoadShipped("main_menu");
    const std::string path = "Canvas/Menu/Screens/Главное меню/Money";
    EXPECT_EQ(Object(path).GetComponent<DisplayMoney>()->currentMoney, 75);
    EXPECT_EQ(Text(path), "$75");
}

}  // namespace
}  // namespace dh::test
