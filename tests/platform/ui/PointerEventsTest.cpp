/*
 * Sends presses, moves and releases at two overlapping buttons and checks which object receives
 * them. LoadFixture builds the scene from JSON and adds a counting listener to each button, so a
 * click shows both in a counter and in a marker object that the scene itself turns on. Other tests
 * put further canvases or handlers into the same scene to check ray order, bubbling and drag
 * thresholds. The final one feeds the input queue instead, so its events take effect only when
 * Step() runs a frame.
 */
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/ui/UiFixture.h"

namespace dh::test {
namespace {

// Two buttons from scene data: "Bottom" covers canvas x 300..500, "Top" (a later sibling,
// so drawn above it) covers x 400..600; both span y 250..350.
class PointerEventsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadFixture();
    }

    // Loads the scene afresh, replacing the one loaded before.
    void LoadFixture() {
        // Counters restart with each load, since the listeners added below belong to the new
        // buttons.
        topByCode = bottomByCode = 0;
        // The path is relative, so the tests must run from the directory that holds the tests
        // folder.
        std::ifstream in("tests/platform/ui/overlapping_buttons.json");
        // A failed ASSERT leaves only this function. When SetUp made the call, gtest then skips
        // the test body.
        ASSERT_TRUE(in) << "fixture missing";
        const auto data = nlohmann::json::parse(in);
        ASSERT_TRUE(world->LoadSceneFromJson("overlapping_buttons", data, "overlapping_buttons.json"))
            << (log->Messages().empty() ? "" : log->Messages().back().text);
        // The two marker objects are scene roots and start inactive, so an active one proves that
        // its button's click action from the scene data ran.
        for (const auto& root : world->ActiveScene().Roots()) {
            if (root->Name() == "Bottom Clicked") bottomClicked = root.get();
            if (root->Name() == "Top Clicked") topClicked = root.get();
        }
        ASSERT_TRUE(bottomClicked && topClicked);
        top = GameObject::Find("Canvas/Top");
        bottom = GameObject::Find("Canvas/Bottom");
        ASSERT_TRUE(top && bottom);
        top->GetComponent<Button>()->onClick.AddListener([this] { ++topByCode; });
        bottom->GetComponent<Button>()->onClick.AddListener([this] { ++bottomByCode; });
    }

    // Overlap lies in the shared strip x 400..500, the next two in the parts that only one button
    // covers, and the last on neither.
    static constexpr Vector2 kOverlap{450, 300};
    static constexpr Vector2 kBottomOnly{330, 300};
    static constexpr Vector2 kTopOnly{580, 300};
    static constexpr Vector2 kNothing{100, 100};

    GameObject* top = nullptr;
    GameObject* bottom = nullptr;
    GameObject* topClicked = nullptr;
    GameObject* bottomClicked = nullptr;
    int topByCode = 0;
    int bottomByCode = 0;
};

TEST_F(PointerEventsTest, ClickOnOverlapReachesOnlyTheTopButton) {
    Click(kOverlap);
    EXPECT_TRUE(topClicked->ActiveSelf());
    EXPECT_EQ(topByCode, 1);
    EXPECT_FALSE(bottomClicked->ActiveSelf());
    EXPECT_EQ(bottomByCode, 0);

    Click(kBottomOnly);
    EXPECT_TRUE(bottomClicked->ActiveSelf());
    EXPECT_EQ(bottomByCode, 1);
    EXPECT_EQ(topByCode, 1);
}

TEST_F(PointerEventsTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    // Three pairs that must not click: released on nothing, released on the other button, and
    // pressed on nothing.
    Press(kOverlap);
    Release(kNothing);
    Press(kBottomOnly);
    Release(kTopOnly);
    Press(kNothing);
    Release(kTopOnly);
    EXPECT_EQ(topByCode, 0);
    EXPECT_EQ(bottomByCode, 0);
    // Leaving and coming back before the release still counts.
    Press(kTopOnly);
    Move(kNothing);
    // A different point from the press, but still on Top, and that is enough for a click.
    Release(kOverlap);
    EXPECT_EQ(topByCode, 1);
}

TEST_F(PointerEventsTest, PressedButtonTintsItsImageUntilReleased) {
    auto* image = top->GetComponent<Image>();
    auto* button = top->GetComponent<Button>();
    button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    Press(kTopOnly);
    EXPECT_TRUE(button->IsPressed());
    // The state colour multiplies the image's own, so a factor of 0.5 halves the red channel and
    // the release brings it back to 1.
    EXPECT_FLOAT_EQ(image->DrawColor().r, 0.5f);
    Release(kTopOnly);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FLOAT_EQ(image->DrawColor().r, 1.0f);
}

// One change to a freshly loaded scene and the clicks each button should then count. Zero for both
// means that something caught the click without acting on it, while 0 and 1 mean that it passed
// through to the lower button.
struct BlockCase {
    const char* what;
    std::function<void(GameObject& top, GameObject& canvas)> change;
    int topClicks;
    int bottomClicks;
};

TEST_F(PointerEventsTest, WhatTheTopButtonDoesWithAClickDependsOnItsState) {
    const BlockCase cases[] = {
        {"not interactable: swallows the click",
         [](GameObject& t, GameObject&) { t.GetComponent<Button>()->interactable = false; }, 0, 0},
        {"canvas group not interactable: swallows every click",
         [](GameObject&, GameObject& c) { c.AddComponent<CanvasGroup>()->interactable = false; }, 0, 0},
        {"group not blocking raycasts: the click falls through",
         [](GameObject& t, GameObject&) { t.AddComponent<CanvasGroup>()->blocksRaycasts = false; }, 0, 1},
        {"inactive: the click falls through", [](GameObject& t, GameObject&) { t.SetActive(false); }, 0, 1},
        {"image not a raycast target: the click falls through",
         [](GameObject& t, GameObject&) { t.GetComponent<Image>()->raycastTarget = false; }, 0, 1},
        {"button component disabled: the image still catches the click",
         [](GameObject& t, GameObject&) { t.GetComponent<Button>()->SetEnabled(false); }, 0, 0},
        {"group interactable again below an ignoring group",
         [](GameObject& t, GameObject& c) {
             // The canvas group alone would block both buttons. Top's own group ignores it and is
             // interactable by default, so Top works again.
             c.AddComponent<CanvasGroup>()->interactable = false;
             auto* own = t.AddComponent<CanvasGroup>();
             own->ignoreParentGroups = true;
         },
         1, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        // Each case alters the scene, so the next one needs a fresh copy. top and bottom are set
        // anew here as well.
        LoadFixture();
        tc.change(*top, *GameObject::Find("Canvas"));
        Click(kOverlap);
        EXPECT_EQ(topByCode, tc.topClicks);
        EXPECT_EQ(bottomByCode, tc.bottomClicks);
        EXPECT_EQ(topClicked->ActiveSelf(), tc.topClicks > 0);
    }
}

TEST_F(PointerEventsTest, HigherSortingOrderCanvasIsOnTop) {
    GameObject* overlay = MakeCanvas("Overlay");
    // Refers to the overlay's canvas just made, which now ranks above the one from the scene.
    canvas->sortingOrder = 5;
    MakeRect(overlay, "Sheet", {0, 0, 800, 600})->AddComponent<Image>();
    EXPECT_EQ(EventSystem::RaycastTop(Screen(kOverlap))->Name(), "Sheet");
    Click(kOverlap);
    EXPECT_EQ(topByCode, 0);
    canvas->sortingOrder = -1;
    EXPECT_EQ(EventSystem::RaycastTop(Screen(kOverlap)), top);
    // Hits come front to back: the two buttons in reverse sibling order, then the sheet from the
    // lower canvas.
    const auto all = EventSystem::RaycastAll(Screen(kOverlap));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], bottom);
    EXPECT_EQ(all[2]->Name(), "Sheet");
}

// Records the events that reach it, for the order and the bubbling to parents.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Logs the object that was hit, which can be a child of the one handling the event.
    void OnPointerDown(PointerEventData& e) override { events.push_back("down " + e.rawPointerPress->Name()); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    // The delta is in screen pixels and counts from the previous pointer position, not from the
    // press.
    void OnDrag(PointerEventData& e) override {
        events.push_back("drag " + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    std::vector<std::string> events;
};

TEST_F(PointerEventsTest, EventsBubbleToTheParentHandlerAndDragsBeginPastTheThreshold) {
    GameObject* panel = MakeRect(GameObject::Find("Canvas"), "Panel", {0, 400, 300, 200});
    auto* recorder = panel->AddComponent<Recorder>();
    MakeRect(panel, "Icon", {10, 10, 50, 50})->AddComponent<Image>();  // catches, has no handler

    // These points all lie on the icon, which has no handler, so its parent gets the events. One
    // canvas unit is two pixels here.
    Press({20, 420});
    Move({22, 420});  // 4 px: below the threshold
    Move({30, 420});  // 20 px from the press
    Move({40, 420});
    Release({40, 420});
    // The first drag reports 16 and not 20, because the 4 pixels moved below the threshold belong
    // to the earlier move. The click still comes, since press and release reach the same handler,
    // and it falls between up and end.
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"down Icon", "begin", "drag 16", "drag 20", "up", "click", "end"}));
}

TEST_F(PointerEventsTest, PointersAreTrackedSeparately) {
    // Two pointers are down at once. Releasing the second clicks its own button and leaves the
    // first one pressed.
    Press(kTopOnly, 1);
    Press(kBottomOnly, 2);
    Release(kBottomOnly, 2);
    EXPECT_EQ(bottomByCode, 1);
    EXPECT_EQ(topByCode, 0);
    EXPECT_TRUE(EventSystem::IsPointerDown(1));
    Release(kTopOnly, 1);
    EXPECT_EQ(topByCode, 1);
    EXPECT_FALSE(EventSystem::IsPointerDown(1));
}

TEST_F(PointerEventsTest, ButtonDestroyedWhilePressedIsSafe) {
    Press(kTopOnly);
    world->Destroy(top);
    // A frame passes between Destroy and the release, so the release comes when the pressed button
    // is gone. Nothing after this may use top.
    Step();
    Release(kTopOnly);
    EXPECT_EQ(topByCode, 0);
    EXPECT_EQ(bottomByCode, 0);
}

TEST_F(PointerEventsTest, InputEventsOfTheFrameReachTheButtons) {
    Input::Install(*world);
    UiSystem::Install(*world);
    UiSystem::Install(*world);  // a second install adds nothing
    Input::Enqueue({InputEventKind::Press, 1, Screen(kTopOnly), ""});
    Step();
    EXPECT_TRUE(top->GetComponent<Button>()->IsPressed());
    // Drag and release are queued for the same frame and handled in order. The release lands on
    // the part of Top that overlaps Bottom, so it is still one click on Top.
    Input::Enqueue({InputEventKind::Drag, 1, Screen(kOverlap), ""});
    Input::Enqueue({InputEventKind::Release, 1, Screen(kOverlap), ""});
    Step();
    EXPECT_EQ(topByCode, 1);
    EXPECT_EQ(bottomByCode, 0);
    // A further frame with an empty queue must not replay the old events.
    Step();
    EXPECT_EQ(topByCode, 1);
}

}  // namespace
}  // namespace dh::test
