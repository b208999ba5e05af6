/*
 * Moves the focus between controls with keyboard and gamepad keys and checks where it lands, what
 * gets pressed and how scroll views follow. SetUp builds one menu with reachable and unreachable
 * controls, and Keys feeds named key events through UiSystem::Deliver. Tests then compare the
 * focused object's name and the clicked list, which each button's listener extends with its own
 * name. Focus carries over from one step to the next within a test, so the order of the key
 * presses matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/ui/UiFixture.h"

namespace dh::test {
namespace {

// A menu of two rows (Play beside Store, then Quit under Play), a switched-off Locked
// button, a Hidden one under an opaque sheet, a Volume slider, and a scroll view of ten
// Rows of which two show at a time.
class FocusNavigationTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        root = MakeCanvas();
        for (const auto& [name, r] : std::vector<std::pair<std::string, Rect>>{{"Play", {100, 500, 150, 40}},
                                                                               {"Store", {300, 500, 150, 40}},
                                                                               {"Quit", {100, 420, 150, 40}},
                                                                               {"Locked", {300, 420, 150, 40}},
                                                                               {"Hidden", {600, 500, 150, 40}}})
            AddButton(root, name, r);
        Find("Locked")->GetComponent<Button>()->interactable = false;
        // The sheet is a later sibling than Hidden and spans x 580..780 and y 480..580, so it
        // covers the button completely and takes its pointer hits.
        MakeRect(root, "Sheet", {580, 480, 200, 100})->AddComponent<Image>();
        GameObject* volume = MakeRect(root, "Volume", {100, 340, 200, 20});
        volume->AddComponent<Image>();
        slider = volume->AddComponent<Slider>();
        slider->maxValue = 10;
        slider->wholeNumbers = true;
        // Starting in the middle leaves room for a step either way, so a step cannot be lost at an
        // end of the range.
        slider->SetValue(5);

        GameObject* view = MakeRect(root, "View", {100, 100, 200, 100});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        GameObject* c = GameObject::Create("Content", &view->GetTransform());
        content = c->AddComponent<RectTransform>();
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 500};
        scroll->content = content;
        // The content's bottom starts at canvas y -300, so Row 0 spans 150..195 and Row 1
        // 100..145, both inside the view at 100..200. Row 2 spans 50..95 and starts out of sight.
        for (int i = 0; i < 10; ++i) AddButton(c, "Row " + std::to_string(i), {0, 450.0f - 50.0f * i, 200, 45});
    }
    void AddButton(GameObject* parent, const std::string& name, Rect r) {
        GameObject* o = MakeRect(parent, name, r);
        o->AddComponent<Image>();
        // The name is captured by value because the listener outlives the parameter.
        o->AddComponent<Button>()->onClick.AddListener([this, name] { clicked.push_back(name); });
    }
    // Looks at each object the world visits and keeps the last match, or returns null when there
    // is none, so names used here should be unique.
    static GameObject* Find(const std::string& name) {
        GameObject* found = nullptr;
        World::Current().ForEachObject([&](GameObject& o) {
            if (o.Name() == name) found = &o;
        });
        return found;
    }
    static std::string Focused() {
        const GameObject* o = FocusNavigation::Focused();
        return o ? o->Name() : "none";
    }
    // All keys go into a single Deliver call, in order, so a later key acts on the focus that an
    // earlier one left.
    static void Keys(const std::vector<std::string>& keys) {
        std::vector<InputEvent> events;
        for (const std::string& k : keys) events.push_back({InputEventKind::Key, 0, {}, k});
        UiSystem::Deliver(events);
    }

    GameObject* root = nullptr;
    Slider* slider = nullptr;
    RectTransform* content = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(FocusNavigationTest, MovesAmongTheReachableControlsAndPressesTheFocusedOne) {
    // Reading order: higher controls first, and left to right within a row.
    const std::vector<std::string> reading = {"Play", "Store", "Quit", "Volume", "Row 0", "Row 1"};
    std::vector<std::string> reachable;
    for (const GameObject* o : FocusNavigation::Reachable()) reachable.push_back(o->Name());
    EXPECT_EQ(reachable, reading) << "switched off, covered and scrolled-away controls are left out";

    // This local type hides the fixture's pointer helper Move() for the rest of the test.
    struct Move {
        std::string key;
        std::string focused;
    };
    // Down from Store goes diagonally to Quit, since Locked, straight below, cannot take the
    // focus. Left from Play finds nothing and stays. On Volume, Right and Left change the slider
    // and do not move the focus.
    const std::vector<Move> moves = {
        {"Tab", "Play"},  // the first key only shows the focus
        {"Right", "Store"},   {"Down", "Quit"},  {"Up", "Play"},      {"Left", "Play"},   {"Tab", "Store"},
        {"Pad Down", "Quit"}, {"Tab", "Volume"}, {"Right", "Volume"}, {"Left", "Volume"},
    };
    for (const Move& m : moves) {
        Keys({m.key});
        EXPECT_EQ(Focused(), m.focused) << "after " << m.key;
        EXPECT_TRUE(FocusNavigation::FocusShown());
    }
    EXPECT_FLOAT_EQ(slider->Value(), 5) << "one step right, one left";
    Keys({"Right", "Right"});
    EXPECT_FLOAT_EQ(slider->Value(), 7);

    Keys({"Up", "Return"});
    EXPECT_EQ(Focused(), "Quit");
    EXPECT_EQ(clicked, std::vector<std::string>{"Quit"});
    Keys({"Pad A"});
    EXPECT_EQ(clicked, (std::vector<std::string>{"Quit", "Quit"}));

    // The mouse takes over: the frame goes until the next key, which only brings it back.
    UiSystem::Deliver(
        {{InputEventKind::Press, 0, Screen({10, 10}), ""}, {InputEventKind::Release, 0, Screen({10, 10}), ""}});
    EXPECT_FALSE(FocusNavigation::FocusShown());
    // Had this Return also pressed Quit, clicked would hold three names.
    Keys({"Return"});
    EXPECT_TRUE(FocusNavigation::FocusShown());
    EXPECT_EQ(clicked.size(), 2u);

    // A fight holds the keys.
    FocusNavigation::SetGameHoldsKeys(true);
    // While the game holds the keys, Down must not move the focus and Return must not press the
    // focused button.
    Keys({"Down", "Return"});
    EXPECT_EQ(Focused(), "Quit");
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(FocusNavigationTest, DownThroughAScrollViewScrollsEachRowInAndLeavesItOnlyPastTheEnd) {
    Keys({"Tab"});
    while (Focused() != "Row 1") Keys({"Tab"});
    for (int i = 2; i < 10; ++i) {
        Keys({"Down"});
        EXPECT_EQ(Focused(), "Row " + std::to_string(i));
        // Having the focus is not enough: the row must have been scrolled to where the pointer
        // could hit it too.
        EXPECT_TRUE(EventSystem::IsReachable(*FocusNavigation::Focused()));
    }
    // Row 9 lies at the very bottom of the content, so showing it takes the full 500 - 100 = 400
    // units.
    EXPECT_NEAR(content->anchoredPosition.y, 400.0f, 1e-3f) << "scrolled to the end";
    Keys({"Down"});
    EXPECT_EQ(Focused(), "Row 9") << "nothing below the view";
    // Nine presses lead from Row 9 back to Row 0. Just one more may leave the view, for the slider
    // above it.
    for (int i = 8; i >= 0; --i) Keys({"Up"});
    EXPECT_EQ(Focused(), "Row 0");
    Keys({"Up"});
    EXPECT_EQ(Focused(), "Volume") << "above the view's first row";
}

}  // namespace
}  // namespace dh::test
