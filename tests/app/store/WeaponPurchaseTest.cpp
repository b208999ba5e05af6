/*
 * Checks buying in the weapon store: what is charged, what is saved, and how cells and the balance
 * text show it. Some tests call Buy with a price of their own, others choose a cell and pay the
 * scene's price. Prefs are written before LoadStore so that the loaded store starts from them. A
 * purchase makes a balance text blink the charge, so a test that wants the settled amount steps
 * past the blink first.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/PlayerPrefsFile.h"
#include "screens/StoreWeapons.h"
#include "screens/WeaponOfStore.h"
#include "tests/app/store/StoreFixture.h"

namespace dh::test {
namespace {

// One purchase: the money saved beforehand, the price passed to Buy, the result expected from it
// and the balance left, which equals the first one when the purchase is refused.
struct PurchaseCase {
    int balance;
    int cost;
    bool bought;
    int balanceAfter;
};

// StoreFixture is already a gtest fixture, so the parameter comes from WithParamInterface, which
// adds no second Test base.
class WeaponPurchaseTest : public StoreFixture, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(WeaponPurchaseTest, ChargesOnlyWhenTheBalanceCovers) {
    const PurchaseCase c = GetParam();
    PlayerPrefsFile::SetInt("money", c.balance);
    LoadStore();

    // Buy charges the price it is given: the scene's shotgun costs $175, yet here it goes for
    // c.cost.
    EXPECT_EQ(store->Buy("shotgun", c.cost), c.bought);
    EXPECT_EQ(StoreWeapons::Money(), c.balanceAfter);
    // The default of -1 tells a missing key from a saved 0, which is the right balance after
    // paying 500 out of 500.
    EXPECT_EQ(PlayerPrefsFile::GetInt("money", -1), c.balanceAfter);
    EXPECT_EQ(store->IsBuyed("shotgun"), c.bought);
    EXPECT_EQ(log->Contains(StoreWeapons::lowBalanceMessage), !c.bought);
    // The balance text blinks the charge, or the unchanged balance.
    EXPECT_EQ(Text("Canvas/Weapon Store/Money"),
              c.bought ? std::to_string(-c.cost) : StoreWeapons::MoneyText(c.balance));
    // Sixty steps outlast the blink, which must leave the text enabled and showing the real
    // balance. The type is written dh::Text because the fixture's Text() hides it.
    Step(60);
    EXPECT_EQ(Text("Canvas/Weapon Store/Money"), StoreWeapons::MoneyText(c.balanceAfter));
    EXPECT_TRUE(Object("Canvas/Weapon Store/Money").GetComponent<dh::Text>()->IsEnabled());
}

// The first two cases sit on either side of the limit: a balance equal to the price buys, one
// dollar less does not. The last has no money at all.
INSTANTIATE_TEST_SUITE_P(Balances, WeaponPurchaseTest,
                         ::testing::Values(PurchaseCase{500, 500, true, 0}, PurchaseCase{499, 500, false, 499},
                                           PurchaseCase{1200, 500, true, 700}, PurchaseCase{0, 1, false, 0}),
                         [](const ::testing::TestParamInfo<PurchaseCase>& param) {
                             // gtest wants unique names of letters and digits, such as
                             // Balance499Cost500.
                             return "Balance" + std::to_string(param.param.balance) + "Cost" +
                                    std::to_string(param.param.cost);
                         });

TEST_F(StoreFixture, BuyingTwiceChargesOnce) {
    PlayerPrefsFile::SetInt("money", 1000);
    LoadStore();
    ASSERT_TRUE(store->Buy("shotgun", 500));
    // The 500 left would cover the price again, so it is ownership that refuses the second
    // purchase, not the balance.
    EXPECT_FALSE(store->Buy("shotgun", 500));
    EXPECT_EQ(StoreWeapons::Money(), 500);
}

TEST_F(StoreFixture, FreeWeaponIsBoughtWithoutAKey) {
    LoadStore();
    EXPECT_TRUE(Cell("Pistol").isBuyed);
    // The free weapon counts as bought without anything being saved for it.
    EXPECT_FALSE(PlayerPrefsFile::HasKey("pistol"));
    EXPECT_FALSE(Object("Canvas/Weapon Store/View/Grid/Pistol/Price").ActiveSelf());
    EXPECT_FALSE(Cell("Shotgun").isBuyed);
    EXPECT_TRUE(Object("Canvas/Weapon Store/View/Grid/Shotgun/Price").ActiveSelf());
    EXPECT_EQ(Text("Canvas/Weapon Store/View/Grid/Shotgun/Price"), "$175");
}

TEST_F(StoreFixture, SavedPurchaseShowsAsBought) {
    PlayerPrefsFile::SetInt("shotgun", 1);
    LoadStore();
    EXPECT_TRUE(Cell("Shotgun").isBuyed);
    EXPECT_FALSE(Cell("Deagle").isBuyed);
    // Ownership shows in the cell's background colour as well as in its flag.
    EXPECT_EQ(Cell("Shotgun").background->color, Cell("Shotgun").colorBought);
    EXPECT_EQ(Cell("Deagle").background->color, Cell("Deagle").colorNotBought);
}

TEST_F(StoreFixture, TooLittleMoneyBlocksTheCellAndKeepsTheSelection) {
    PlayerPrefsFile::SetInt("money", 174);  // a dollar short of the shotgun
    LoadStore();
    Step();
    Choose("Shotgun", true);
    EXPECT_FALSE(Cell("Shotgun").isBuyed);
    EXPECT_EQ(Cell("Shotgun").background->color, Cell("Shotgun").colorBlock);
    EXPECT_EQ(store->SelectedMain(), "pistol");
    EXPECT_EQ(StoreWeapons::Money(), 174);
    // A refused choice gets the blocked colour but does not open the selection panel.
    EXPECT_FALSE(Object("Canvas/Weapon Store/Select").ActiveSelf());
}

TEST_F(StoreFixture, RemovedWeaponsAreNotSold) {
    LoadStore();
    // The size is kept as a number because the second LoadStore changes the shared list.
    const std::size_t sold = StoreWeapons::KeysWeapons().size();
    ASSERT_EQ(std::count(StoreWeapons::KeysWeapons().begin(), StoreWeapons::KeysWeapons().end(), "axe"), 1);

    LoadStore([](nlohmann::json& s) { s["disabledWeapons"] = {"Canvas/Weapon Store/View/Grid/Axe"}; });
    Step();
    EXPECT_EQ(FindByPath("Canvas/Weapon Store/View/Grid/Axe"), nullptr);
    EXPECT_EQ(std::count(StoreWeapons::KeysWeapons().begin(), StoreWeapons::KeysWeapons().end(), "axe"), 0);
    EXPECT_EQ(StoreWeapons::KeysWeapons().size(), sold - 1);
}

}  // namespace
}  // namespace dh::test

namespace dh::test {
namespace {

// Both purchases draw on one balance: 1000 - 100 - 500 = 400. The interrupted text must therefore
// show $400, not the $900 that was left when its own blink began.
TEST_F(StoreFixture, ANewBlinkPutsTheOldBlinkingTextBack) {
    PlayerPrefsFile::SetInt("money", 1000);
    LoadStore();
    dh::Text& other = *Object("Canvas/Lives Store/Frame/Money").GetComponent<dh::Text>();
    ASSERT_TRUE(store->Buy(100, &other));
    Step(8);  // mid-blink: hidden after the first tick
    ASSERT_FALSE(other.IsEnabled());
    ASSERT_TRUE(store->Buy("shotgun", 500));
    EXPECT_TRUE(other.IsEnabled());
    EXPECT_EQ(other.text, "$400");
    EXPECT_EQ(Text("Canvas/Weapon Store/Money"), "-500");
}

TEST_F(StoreFixture, ResetBuyedForgetsEveryPurchaseOfTheStore) {
    PlayerPrefsFile::SetInt("money", 1000);
    // Saved directly rather than bought, so the reset is also tested on a purchase from before
    // this load.
    PlayerPrefsFile::SetInt("deagle", 1);
    LoadStore();
    ASSERT_TRUE(store->Buy("shotgun", 500));
    store->ResetBuyed();
    EXPECT_FALSE(store->IsBuyed("shotgun"));
    EXPECT_FALSE(store->IsBuyed("deagle"));
    // The money goes too: the 500 left after the purchase becomes 0, and nothing is refunded.
    EXPECT_EQ(StoreWeapons::Money(), 0);
    EXPECT_EQ(Text("Canvas/Weapon Store/Money"), "$0");
    // The free weapon stays free.
    EXPECT_TRUE(Cell("Pistol").isBuyed);
}

}  // namespace
}  // namespace dh::test
