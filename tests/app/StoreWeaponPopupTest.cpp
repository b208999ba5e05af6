/*
 * Drives the weapon popup of the loaded room_start scene through buying, being too poor to buy,
 * and a click beside it. Each test starts with OpenPopup, which sets the balance, loads the scene,
 * opens the store and leaves `deagle` pointing at the clicked card. The tests then act on the
 * popup and compare its texts, the money and the card's state, with the expected price taken from
 * the card itself.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "run/PlayerPrefsFile.h"
#include "screens/StoreWeapons.h"
#include "screens/WeaponOfStore.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

constexpr const char* store = "Canvas/Weapon Store";
constexpr const char* popup = "Canvas/Weapon Store/Select";

// The weapon popup of the shipped room start screen's store, opened on the Desert Eagle.
class StoreWeaponPopupTest : public GameFixture {
protected:
    // Has to return void, because the ASSERT macros leave the function with a plain return.
    void OpenPopup(int money) {
        PlayerPrefsFile::SetInt("money", money);
        ASSERT_TRUE(world->LoadScene("room_start"));
        Step(2);
        Press("Canvas/Start Screen/Store");
        Step();
        PointerEventData click;
        deagle = Object(std::string(store) + "/View/Grid/Deagle").GetComponent<WeaponOfStore>();
        ASSERT_NE(deagle, nullptr);
        // A free weapon would make the balance check after buying pass without any money being
        // taken.
        ASSERT_GT(deagle->cost, 0);
        deagle->OnPointerClick(click);
        Step();
        ASSERT_TRUE(Object(popup).ActiveSelf());
    }
    // A press and release at the middle of the object at `path`, as a mouse gives them.
    void ClickAt(const std::string& path) {
        const Rect r = RectTransform::Of(Object(path)).ScreenRect();
        const Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
        // Press and release are queued with a step between them, so they arrive in separate
        // frames.
        Input::Enqueue({InputEventKind::Press, 0, at, ""});
        Step();
        Input::Enqueue({InputEventKind::Release, 0, at, ""});
        Step();
    }
    // Reads `deagle`, so OpenPopup must have run first.
    std::string Price() const { return "$" + std::to_string(deagle->cost); }

    WeaponOfStore* deagle = nullptr;
};

TEST_F(StoreWeaponPopupTest, ShowsThePriceAndBuysTheWeaponInPlace) {
    OpenPopup(1000);
    EXPECT_EQ(TextOf(std::string(popup) + "/Price"), "Цена: " + Price());
    ASSERT_TRUE(Object(std::string(popup) + "/Buy").ActiveSelf());

    Press(std::string(popup) + "/Buy");
    Step();
    EXPECT_TRUE(deagle->isBuyed);
    EXPECT_EQ(StoreWeapons::Money(), 1000 - deagle->cost);
    EXPECT_TRUE(Object(popup).ActiveSelf()) << "the popup stays to show the outcome";
    EXPECT_EQ(TextOf(std::string(popup) + "/Price"), "Куплено");
    EXPECT_FALSE(Object(std::string(popup) + "/Buy").ActiveSelf());
    EXPECT_EQ(StoreWeapons::MainWeapon(), "pistol") << "buying does not take it in hand";
}

TEST_F(StoreWeaponPopupTest, ABalanceTooSmallBuysNothing) {
    OpenPopup(100);
    Press(std::string(popup) + "/Buy");
    Step();
    EXPECT_FALSE(deagle->isBuyed);
    EXPECT_EQ(StoreWeapons::Money(), 100);
    EXPECT_EQ(TextOf(std::string(popup) + "/Price"), "Цена: " + Price());
    EXPECT_TRUE(Object(std::string(popup) + "/Buy").ActiveSelf());
}

TEST_F(StoreWeaponPopupTest, AClickBesideThePopupNeverReachesTheStoreBehind) {
    OpenPopup(0);
    const std::string back = std::string(store) + "/Close";
    const Rect shown = RectTransform::Of(Object(popup)).ScreenRect();
    const Rect button = RectTransform::Of(Object(back)).ScreenRect();
    ASSERT_LT(button.x, shown.x) << "the store's back button lies beside the popup";
    // Sent as pointer input at a screen position, so what lies on top there decides who gets it;
    // the store staying open shows that its back button did not.
    ClickAt(back);
    EXPECT_TRUE(Object(store).ActiveSelf());
    EXPECT_TRUE(Object(popup).ActiveSelf());
    EXPECT_TRUE(Object("Canvas/Weapon Store/View/Grid/Deagle").ActiveInHierarchy());
}

}  // namespace
}  // namespace dh::test
