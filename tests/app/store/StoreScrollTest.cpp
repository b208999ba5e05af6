/*
 * Checks that a weapon grid taller than its view can be scrolled with the wheel and by moving the
 * focus. The fixture edits the room start scene as it is loaded, then opens the store from the
 * start screen with a few steps around the press. The tests compare rectangles in canvas space, so
 * cards, content and view can be measured against each other directly.
 */
#include <set>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "screens/StoreWeapons.h"
#include "screens/WeaponGrid.h"
#include "tests/app/store/StoreFixture.h"

namespace dh::test {
namespace {

// The shipped store with every weapon in its first tab and a shorter view, so that its
// grid runs well past the view.
class StoreScrollTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        LoadShipped("room_start", [](nlohmann::json& scene) {
            nlohmann::json& categories = ComponentOf(scene, "StoreWeapons")["weaponCategory"];
            // Gathered in an array of its own, because categories[0] is among the lists being read
            // and appending to it in place would grow it during the loop.
            nlohmann::json all = nlohmann::json::array();
            for (const nlohmann::json& category : categories)
                for (const nlohmann::json& cell : category["list"]) all.push_back(cell);
            categories[0]["list"] = all;
            // The edit relies on the scene's layout: the store is a direct child of the first root
            // object, and the view's first component holds sizeDelta, whose second number is the
            // height.
            for (nlohmann::json& screen : scene["objects"][0]["children"])
                if (screen["name"] == "Weapon Store")
                    for (nlohmann::json& child : screen["children"])
                        if (child["name"] == "View") child["components"][0]["sizeDelta"][1] = 200;
        });
        // A fatal failure in SetUp keeps gtest from running the test body, which would otherwise
        // work on a store that did not load.
        ASSERT_NE(store, nullptr);
        Step(2);
        Press("Canvas/Start Screen/Store");
        Step(2);
    }

    // One notch of the wheel over the middle of the view; down is negative.
    static void Wheel(const GameObject& view, float notches) {
        // Scroll takes a screen point while the rectangle is in canvas units, so the centre is
        // converted first.
        const Canvas* canvas = RectTransform::RootCanvasOf(view);
        EventSystem::Scroll(canvas->CanvasToScreen(RectTransform::CanvasRectOf(view).center()), {0.0f, notches});
    }
};

TEST_F(StoreScrollTest, AWheelNotchMovesTheGridByARowOfCards) {
    const GameObject& view = Object("Canvas/Weapon Store/View");
    const auto* scroll = view.GetComponent<ScrollRect>();
    const auto* grid = Object("Canvas/Weapon Store/View/Grid").GetComponent<WeaponGrid>();
    ASSERT_TRUE(scroll && grid && scroll->content);
    // A row is one card and one gap; with cards 120 high and 15 apart that is 135.
    const float row = grid->cellSize.y + grid->spacing.y;
    // The content must overhang the view by more than a row, or the scroll could stop at the end
    // before a whole notch is done.
    ASSERT_GT(RectTransform::CanvasRectOf(scroll->content->GetGameObject()).height,
              RectTransform::CanvasRectOf(view).height + row);

    const float top = scroll->content->anchoredPosition.y;
    Wheel(view, -1.0f);
    // Scrolling down moves the content up, so its y grows.
    EXPECT_NEAR(scroll->content->anchoredPosition.y - top, row, 1.0f) << "one notch down";
    Wheel(view, 1.0f);
    EXPECT_NEAR(scroll->content->anchoredPosition.y, top, 1.0f) << "and back up";
}

// Tab and Shift+Tab reach every card of the grid, those scrolled out of the view too, and
// each card the focus moves to is scrolled wholly into the view.
TEST_F(StoreScrollTest, TabReachesEveryCardAndScrollsItIntoView) {
    const GameObject& view = Object("Canvas/Weapon Store/View");
    std::set<const GameObject*> cards;
    for (const auto& cell : Object("Canvas/Weapon Store/View/Grid").Children())
        if (cell->ActiveInHierarchy()) cards.insert(cell.get());
    ASSERT_GT(cards.size(), 6u);
    for (const auto move : {FocusNavigation::Move::Next, FocusNavigation::Move::Previous}) {
        // Each direction starts without a focus, and with its own empty set, so neither can lean
        // on cards the other reached.
        FocusNavigation::HideFocus();
        std::set<const GameObject*> reached;
        for (int i = 0; i < 40; ++i) {
            FocusNavigation::Step(move);
            const GameObject* focused = FocusNavigation::Focused();
            ASSERT_NE(focused, nullptr);
            // The focus also visits controls outside the grid; they use up some of the 40 moves
            // but are not measured.
            if (!cards.count(focused)) continue;
            reached.insert(focused);
            const Rect card = RectTransform::CanvasRectOf(*focused), shown = RectTransform::CanvasRectOf(view);
            EXPECT_TRUE(shown.Contains(card.min()) && shown.Contains(card.max())) << focused->Path();
            EXPECT_TRUE(EventSystem::IsReachable(*focused)) << focused->Path();
        }
        EXPECT_EQ(reached, cards);
    }
}

}  // namespace
}  // namespace dh::test
