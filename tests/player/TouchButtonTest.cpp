/*
 * Feeds pointer events straight into the touch buttons and counts what their listeners receive.
 * The tests share one pattern: start a press or drag, hide the object, and check that the matching
 * end event arrives once, since a hidden button gets no finger-up of its own. Listeners capture
 * local counters by reference, so they are valid only within their test.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "player/TouchButton.h"
#include "player/TouchButtonDrag.h"
#include "player/TouchButtonPointer.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class TouchButtonTest : public WorldFixture {};

PointerEventData Finger(int id, Vector2 at = {}) {
    PointerEventData data;
    data.pointerId = id;
    data.position = at;
    return data;
}

TEST_F(TouchButtonTest, SecondFingerDoesNotPressAgainAndHidingReleases) {
    GameObject* object = GameObject::Create("Aim");
    auto* button = object->AddComponent<TouchButton>();
    int downs = 0, ups = 0, baseDowns = 0;
    button->pointerDown.AddListener([&](const PointerEventData&) { ++downs; });
    // Listeners on baseEvent take no event data, yet they are called for the same press as those
    // on pointerDown.
    button->pointerDown.baseEvent.AddListener([&] { ++baseDowns; });
    button->pointerUp.AddListener([&](const PointerEventData&) { ++ups; });
    PointerEventData first = Finger(1), second = Finger(2);
    button->OnPointerDown(first);
    // The button is already held by pointer 1, so the press of pointer 2 raises neither kind of
    // event.
    button->OnPointerDown(second);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(baseDowns, 1);
    object->SetActive(false);
    EXPECT_EQ(ups, 1) << "hiding a held button releases it";
    object->SetActive(true);
    object->SetActive(false);
    EXPECT_EQ(ups, 1) << "nothing held, nothing released";
}

TEST_F(TouchButtonTest, DragFollowsThePointerAndEndsWhenHidden) {
    GameObject* object = GameObject::Create("Aim");
    auto* button = object->AddComponent<TouchButton>();
    std::vector<Vector2> drags;
    int ends = 0;
    button->drag.AddListener([&](const PointerEventData& d) { drags.push_back(d.position); });
    button->endDrag.AddListener([&](const PointerEventData&) { ++ends; });
    // Both events carry pointer id 1, so the second stands for the same finger at a new position.
    PointerEventData a = Finger(1, {1, 1}), b = Finger(1, {5, 5});
    button->OnBeginDrag(a);
    button->OnBeginDrag(b);
    button->OnDrag(b);
    // Beginning a drag does not raise drag; the single entry comes from OnDrag and has its
    // position, not the starting one.
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0], (Vector2{5, 5}));
    object->SetActive(false);
    EXPECT_EQ(ends, 1);
    // Hiding also clears the stored drag data, so no drag is left over when the object is shown
    // again.
    EXPECT_FALSE(button->eventDataDrag.has_value());
}

TEST_F(TouchButtonTest, PointerButtonCallsItsListenersAfterTheEvents) {
    GameObject* object = GameObject::Create("Right");
    auto* button = object->AddComponent<TouchButtonPointer>();
    std::vector<std::string> order;
    button->pointerDown.baseEvent.AddListener([&] { order.push_back("event"); });
    // This listener is given the button itself and already sees it as held, because the state
    // changes before the call.
    button->SetListenerPointerDown([&](TouchButtonPointer& b) { order.push_back(b.IsHeld() ? "held" : "free"); });
    button->SetListenerPointerUp([&](TouchButtonPointer&) { order.push_back("up"); });
    PointerEventData finger = Finger(1), other = Finger(2);
    button->OnPointerDown(finger);
    button->OnPointerDown(other);
    object->SetActive(false);
    EXPECT_EQ(order, (std::vector<std::string>{"event", "held", "up"}));
    // With the flag off, hiding no longer calls the up listener, so the last entry stays the one
    // from the second press.
    button->pointerUpOnDisable = false;
    object->SetActive(true);
    button->OnPointerDown(finger);
    object->SetActive(false);
    EXPECT_EQ(order.back(), "held") << "kept pressed when told to";
}

TEST_F(TouchButtonTest, DragAreaEndsItsDragWhenHidden) {
    GameObject* object = GameObject::Create("Pad");
    auto* pad = object->AddComponent<TouchButtonDrag>();
    int ends = 0;
    pad->endDrag.baseEvent.AddListener([&] { ++ends; });
    PointerEventData finger = Finger(1);
    // No OnBeginDrag comes first: a plain OnDrag is enough to make the pad owe an end event.
    pad->OnDrag(finger);
    object->SetActive(false);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace dh::test
