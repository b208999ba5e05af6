/*
 * Presses the minefield panel of several start scenes through its buttons and checks the counts,
 * the store window, the money and the saved stock against each other. Open loads a start scene,
 * opens the panel and hands back its screen component, which some tests call directly for cases no
 * button offers. Stock is kept per mode, as text under keys such as barricade.mine.pmn, so the
 * tests compare what MineStock reads, what the labels show and what PlayerPrefsFile holds.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "modes/minefield/MineStock.h"
#include "modes/minefield/MinefiledScreen.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "run/PlayerPrefsFile.h"
#include "screens/StoreWeapons.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// The minefield of the start screens, pressed through its buttons as a player does.
class MinefieldScreenTest : public GameFixture {
protected:
    // Uses EXPECT because gtest's ASSERT macros need a function that returns void, and this one
    // returns the screen.
    MinefiledScreen& Open(const std::string& startScene) {
        EXPECT_TRUE(world->LoadScene(startScene));
        Step(2);
        Press("Canvas/Start Screen/Mines");
        Step(2);
        GameObject* panel = FindByPath("Canvas/Minefield");
        EXPECT_TRUE(panel && panel->ActiveInHierarchy());
        return *panel->GetComponent<MinefiledScreen>();
    }
    static bool StoreOpen() { return Object("Canvas/Minefield/Store").ActiveInHierarchy(); }
    static std::string Owned(const std::string& id) { return TextOf("Canvas/Minefield/Mines/Mine " + id + "/Amount"); }
    static std::string OwnedInStore(const std::string& id) {
        return TextOf("Canvas/Minefield/Store/Window/Row " + id + "/Owned");
    }
};

TEST_F(MinefieldScreenTest, AKindOwnedNoneOfOpensTheStoreAndOneOwnedDoesNot) {
    // Written before the panel opens, so one scene offers both an owned kind and a kind with a
    // count of 0.
    MineStock::Set("room", "ozm", 2);
    Open("room_start");
    EXPECT_FALSE(StoreOpen());
    EXPECT_EQ(Owned("ozm"), "2");
    EXPECT_EQ(Owned("pmn"), "0");

    Press("Canvas/Minefield/Mines/Mine ozm");
    EXPECT_FALSE(StoreOpen());
    Press("Canvas/Minefield/Mines/Mine pmn");
    EXPECT_TRUE(StoreOpen());
    // The expected text goes through the same MoneyText, so this checks which balance is shown and
    // not how it is formatted.
    EXPECT_EQ(TextOf("Canvas/Minefield/Store/Window/Money"), StoreWeapons::MoneyText(StoreWeapons::Money()));
    Press("Canvas/Minefield/Store/Window/Close");
    EXPECT_FALSE(StoreOpen());

    Press("Canvas/Minefield/Back");
    EXPECT_FALSE(FindByPath("Canvas/Minefield")->ActiveInHierarchy());
    EXPECT_TRUE(FindByPath("Canvas/Start Screen")->ActiveInHierarchy());
}

TEST_F(MinefieldScreenTest, BuyingTakesThePriceAndCountsInTheScreensModeOnly) {
    MinefiledScreen& screen = Open("barricade_start");
    // 100 pays for one pmn at 60 and leaves 40.
    StoreWeapons::Money(100);
    Press("Canvas/Minefield/Buy");
    ASSERT_TRUE(StoreOpen());

    Press("Canvas/Minefield/Store/Window/Row pmn/Buy");
    EXPECT_EQ(StoreWeapons::Money(), 40);
    EXPECT_EQ(PlayerPrefsFile::GetString("barricade.mine.pmn"), "1");
    EXPECT_EQ(Owned("pmn"), "1");
    EXPECT_EQ(OwnedInStore("pmn"), "1");

    // 40 left does not cover an OZM-72: nothing changes.
    Press("Canvas/Minefield/Store/Window/Row ozm/Buy");
    EXPECT_EQ(StoreWeapons::Money(), 40);
    EXPECT_FALSE(PlayerPrefsFile::HasKey("barricade.mine.ozm"));
    EXPECT_EQ(OwnedInStore("ozm"), "0");

    // An id the store does not sell buys its first kind.
    StoreWeapons::Money(60);
    // Called directly, since the id has no row to press. The 60 left equals the price of a pmn and
    // is enough: the count goes from 1 to 2 and the balance to 0.
    screen.BuyMine("claymore");
    EXPECT_EQ(MineStock::Get("barricade", "pmn"), 2);
    EXPECT_EQ(StoreWeapons::Money(), 0);

    // The purchase has to outlast a Save followed by a Reset, so the 2 below comes from what was
    // saved.
    ASSERT_TRUE(PlayerPrefsFile::Save());
    PlayerPrefsFile::Reset();
    EXPECT_EQ(MineStock::Get("barricade", "pmn"), 2);
    Open("room_start");
    EXPECT_EQ(Owned("pmn"), "0");
    EXPECT_EQ(MineStock::Get("room", "pmn"), 0);
}

// Each count of mines owned, on the panel and in the store window, has its word beside it.
TEST_F(MinefieldScreenTest, EveryMineCountIsLabelled) {
    Open("room_start");
    Press("Canvas/Minefield/Buy");
    ASSERT_TRUE(StoreOpen());
    for (const char* id : {"pmn", "ozm", "tm62"})
        for (const std::string& count : {std::string("Canvas/Minefield/Mines/Mine ") + id + "/Amount",
                                         std::string("Canvas/Minefield/Store/Window/Row ") + id + "/Owned"}) {
            SCOPED_TRACE(count);
            const GameObject& shown = Object(count);
            const Vector2 at = RectTransform::CanvasRectOf(shown).center();
            bool labelled = false;
            for (const auto& sibling : shown.Parent()->Children()) {
                const auto* text = sibling->GetComponent<Text>();
                // Skips the count itself, children without a Text, other words and hidden labels.
                if (sibling.get() == &shown || !text || text->text != "есть" || !sibling->ActiveInHierarchy()) continue;
                const Vector2 d = RectTransform::CanvasRectOf(*sibling).center() - at;
                // Distance between centres in canvas units. A word 36 across and 48 down is
                // exactly 60 away and no longer counts as beside the number.
                labelled = labelled || std::sqrt(d.x * d.x + d.y * d.y) < 60.0f;
            }
            EXPECT_TRUE(labelled);
        }
}

TEST_F(MinefieldScreenTest, ADamagedOrNegativeStockReadsAsNone) {
    // The leading 7 must not be taken as the count: a value that is not wholly a number reads as
    // 0.
    PlayerPrefsFile::SetString("crowd.mine.tm62", "7x");
    PlayerPrefsFile::SetString("crowd.mine.pmn", "-4");
    MinefiledScreen& screen = Open("crowd_start");
    EXPECT_EQ(Owned("tm62"), "0");
    EXPECT_EQ(Owned("pmn"), "0");

    StoreWeapons::Money(500);
    // Buying counts on from the 0 that was read, so the save ends with 1 and not with 8 or -3.
    screen.BuyMine("tm62");
    screen.BuyMine("pmn");
    EXPECT_EQ(PlayerPrefsFile::GetString("crowd.mine.tm62"), "1");
    EXPECT_EQ(PlayerPrefsFile::GetString("crowd.mine.pmn"), "1");
}

TEST_F(MinefieldScreenTest, MinesAreFoundByTheirSelectButton) {
    MinefiledScreen& screen = Open("rescue_start");
    const int tm62 = FindByPath("Canvas/Minefield/Mines/Mine tm62")->GetComponent<Button>()->InstanceId();
    EXPECT_EQ(screen.GetMineByID(tm62), 2);
    // Checked before the unknown id is looked up, because that lookup writes this very warning.
    EXPECT_FALSE(log->Contains(MinefiledScreen::mineNotFound));
    // A miss still answers with index 0, and the warning carries the id that was asked for.
    EXPECT_EQ(screen.GetMineByID(-77), 0);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, std::string(MinefiledScreen::mineNotFound) + "-77"));
}

}  // namespace
}  // namespace dh::test
