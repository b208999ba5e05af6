/*
 * Drives sliders, toggles, drop-downs, input fields and scroll views through simulated pointer,
 * wheel and text input, then checks their values, callbacks and layout. The base SetUp makes a
 * canvas, and MakeControl hangs an image and the control under test on it. Pointer positions are
 * canvas points, which the fixture converts to screen pixels, so expected results can be worked
 * out from the rectangles given in each test. Listeners append to vectors or raise a counter,
 * which shows both what was reported and what was not.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiFixture.h"

namespace dh::test {
namespace {

class ControlsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // MakeControl falls back on root as the parent and MakeRect dereferences it, so derived
        // fixtures must run this SetUp before they build anything.
        root = MakeCanvas();
    }

    // A control with an image to catch the pointer.
    template <class T>
    T* MakeControl(const std::string& name, Rect r, GameObject* parent = nullptr) {
        GameObject* o = MakeRect(parent ? parent : root, name, r);
        o->AddComponent<Image>();
        return o->AddComponent<T>();
    }

    GameObject* root = nullptr;
};

// Track from x 100 to 300 on the canvas, values 2..12.
TEST_F(ControlsTest, SliderFollowsPressAndDragWithinItsRange) {
    auto* slider = MakeControl<Slider>("Slider", {100, 100, 200, 20});
    slider->minValue = 2;
    slider->maxValue = 12;
    GameObject* fill = MakeRect(&slider->GetGameObject(), "Fill", {0, 0, 0, 20});
    slider->fillRect = fill->GetComponent<RectTransform>();
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // This local type hides the fixture's Step() for the rest of the test.
    struct Step {
        Vector2 at;
        float value;
    };
    // The value is 2 + 10 * (x - 100) / 200, held to 2..12: x 150 gives 4.5, x 151 gives 4.55, and
    // x 500 and x 0 stop at the ends. The y of the pointer has no effect, so the drag goes on
    // after it leaves the 20-unit-high track.
    const Step drag[] = {{{150, 110}, 4.5f}, {{151, 110}, 4.55f}, {{300, 110}, 12},
                         {{500, 50}, 12},    {{0, 110}, 2},       {{200, 400}, 7}};
    Press({100, 110});
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    for (const auto& s : drag) {
        Move(s.at);
        EXPECT_NEAR(slider->Value(), s.value, 1e-4f) << "at x " << s.at.x;
        EXPECT_GE(slider->Value(), slider->minValue);
        EXPECT_LE(slider->Value(), slider->maxValue);
    }
    Release({200, 400});
    EXPECT_EQ(heard.size(), 6u);  // the press at 2 and the repeat at 12 change nothing
    // The drag ended at 7, and (7 - 2) / 10 is 0.5. The fill shows the same fraction through its
    // right anchor.
    EXPECT_NEAR(slider->GetComponent<Slider>()->NormalizedValue(), 0.5f, 1e-4f);
    EXPECT_NEAR(slider->fillRect->anchorMax.x, 0.5f, 1e-4f);
}

TEST_F(ControlsTest, SliderRoundsWholeNumbersAndIgnoresPointerWhenNotInteractable) {
    auto* slider = MakeControl<Slider>("Slider", {100, 100, 200, 20});
    slider->minValue = 1;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    Press({170, 110});  // 0.35 of the way: 4.15
    EXPECT_FLOAT_EQ(slider->Value(), 4);
    Release({170, 110});
    slider->interactable = false;
    // If the slider still listened, x 290 would be 0.95 of the way, 9.55, and round to 10. Staying
    // at 4 shows that press, move and release are all ignored.
    Press({290, 110});
    Move({300, 110});
    Release({300, 110});
    EXPECT_FLOAT_EQ(slider->Value(), 4);
    // interactable stops the pointer but not code: SetValue still works, and 99 is cut to
    // maxValue.
    slider->SetValue(99);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheckMark) {
    auto* toggle = MakeControl<Toggle>("Toggle", {10, 10, 40, 40});
    auto* mark = MakeRect(&toggle->GetGameObject(), "Checkmark", {5, 5, 30, 30})->AddComponent<Image>();
    // The mark covers canvas 15..45 on both axes, so the clicks at (20, 20) fall on it. With
    // raycastTarget off it does not catch them, and they reach the toggle's own image.
    mark->raycastTarget = false;
    toggle->graphic = mark;
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    ASSERT_TRUE(toggle->IsOn());
    Click({20, 20});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(mark->IsEnabled());
    Click({20, 20});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->IsEnabled());
    // The toggle is already on, so this must not add a third entry to heard.
    toggle->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

// The drop-down sits at canvas y 285..315; its open list has one 30-unit row per option below.
TEST_F(ControlsTest, DropdownSelectionFiresItsCallbackWithTheIndex) {
    auto* dropdown = MakeControl<Dropdown>("Dropdown", {320, 285, 160, 30});
    auto* caption = MakeRect(&dropdown->GetGameObject(), "Label", {0, 0, 160, 30})->AddComponent<Text>();
    dropdown->captionText = caption;
    dropdown->AddOptions({"4", "8", "16"});
    EXPECT_EQ(caption->text, "4");
    std::vector<int> heard;
    dropdown->onValueChanged.AddListener([&](int i) { heard.push_back(i); });

    Click({400, 300});
    ASSERT_TRUE(dropdown->IsExpanded());
    // The list hangs from y 285, so the third row spans 195..225 and this click lands in its
    // middle, at y 210. Rows count from the top, which makes it index 2.
    Click({400, 285 - 30 * 2 - 15});  // third row
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->text, "16");
    EXPECT_EQ(heard, (std::vector<int>{2}));
    Step();

    // A press outside the list closes it and changes nothing.
    Click({400, 300});
    ASSERT_TRUE(dropdown->IsExpanded());
    Click({700, 550});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    // Choosing the row already selected fires nothing.
    Click({400, 300});
    Click({400, 285 - 30 * 2 - 15});
    EXPECT_EQ(heard, (std::vector<int>{2}));
    Step();
    // After the step the list object itself is gone from the canvas, not just marked as closed.
    EXPECT_EQ(GameObject::Find("Canvas/Dropdown List"), nullptr);
}

// The open list stays on the 800x600 canvas: below the drop-down when there is room,
// above it when not, and pushed inside the canvas when neither side holds it.
TEST_F(ControlsTest, DropdownListOpensWhereTheCanvasHoldsIt) {
    struct Case {
        float y;      // the drop-down's bottom edge
        int options;  // rows of 40 units, plus 5 units of frame above and below
        float listBottom;
    };
    // Four options make a list 4 * 40 + 10 = 170 units tall. From y 100 it would reach down to
    // -70, so it opens upward and spans 140..310. Fourteen options need 570, but the drop-down at
    // 300..340 leaves 300 below and 260 above, so the list spans 0..570 and overlaps it.
    const Case cases[] = {
        {400, 4, 400 - 170},  // room below
        {100, 4, 140},        // none below: opens upward from the top edge (100 + 40)
        {300, 14, 0},         // 570 units fit neither side: from the canvas's bottom edge up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("drop-down at y " + std::to_string(c.y));
        auto* dropdown = MakeControl<Dropdown>("Dropdown", {300, c.y, 200, 40});
        for (int i = 0; i < c.options; ++i) dropdown->AddOptions({std::to_string(i)});
        dropdown->Show();
        ASSERT_TRUE(dropdown->IsExpanded());
        const Rect list = RectTransform::CanvasRectOf(*GameObject::Find("Canvas/Dropdown List"));
        EXPECT_FLOAT_EQ(list.y, c.listBottom);
        EXPECT_FLOAT_EQ(list.height, 40.0f * c.options + 10);
        EXPECT_GE(list.y, 0);
        EXPECT_LE(list.y + list.height, 600);
        dropdown->Hide();
        // Each case looks its list up by the same path, so the drop-down and its list are cleared
        // away before the next case builds its own.
        World::Current().Destroy(&dropdown->GetGameObject());
        Step();
    }
}

TEST_F(ControlsTest, DropdownValueStaysWithinItsOptions) {
    auto* dropdown = MakeControl<Dropdown>("Dropdown", {0, 0, 100, 30});
    dropdown->AddOptions({"a", "b"});
    // An index past the end becomes the last one, here 1, and a negative index becomes 0.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 1);
    dropdown->SetValue(-3);
    EXPECT_EQ(dropdown->Value(), 0);
    dropdown->ClearOptions();
    // With no options left, a click must not open an empty list.
    Click({50, 15});
    EXPECT_FALSE(dropdown->IsExpanded());
}

// Adds an input field with a text component that displays it, and records each change and each
// finished edit in its own vector, so that tests can compare the exact sequence of callbacks.
class InputFieldTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        field = MakeControl<InputField>("Name", {100, 100, 300, 40});
        shown = MakeRect(&field->GetGameObject(), "Text", {0, 0, 300, 40})->AddComponent<Text>();
        field->textComponent = shown;
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    }

    InputField* field = nullptr;
    Text* shown = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingGoesToTheFocusedFieldOnly) {
    // Nothing has the focus yet, so this text must be dropped and must not wait for the field to
    // be clicked.
    EventSystem::TextInput("x");
    EXPECT_EQ(field->GetText(), "");
    Click({150, 120});
    ASSERT_TRUE(field->IsFocused());
    EventSystem::TextInput("Ив");
    EventSystem::TextInput("ан");
    // Backspace takes off a whole character. The Cyrillic letter removed here is two bytes in
    // UTF-8, so dropping one byte would leave broken text.
    EventSystem::EditKey(TextEditKey::Backspace);
    EXPECT_EQ(field->GetText(), "Ива");
    EXPECT_EQ(shown->text, "Ива");
    // Each input event reports once with the full text so far, not once per character.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ив", "Иван", "Ива"}));
    EventSystem::EditKey(TextEditKey::Submit);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Ива"}));
    EventSystem::TextInput("z");
    EXPECT_EQ(field->GetText(), "Ива");
}

TEST_F(InputFieldTest, ReadOnlyFieldIgnoresTyping) {
    field->SetText("best");
    // Whatever SetText reported is dropped, so that the final check covers the typing alone.
    changes.clear();
    field->readOnly = true;
    Click({150, 120});
    EventSystem::TextInput("er");
    EventSystem::EditKey(TextEditKey::Backspace);
    EXPECT_EQ(field->GetText(), "best");
    EXPECT_TRUE(changes.empty());
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field->characterLimit = 3;
    Click({150, 120});
    // These three letters take six bytes in UTF-8, so a limit counted in bytes would cut them
    // short. They fill the limit exactly, and the next three are refused.
    EventSystem::TextInput("при");
    EventSystem::TextInput("вет");
    EXPECT_EQ(field->GetText(), "при");
    // The limit also applies to text set from code: the first three characters stay.
    field->SetText("abcdef");
    EXPECT_EQ(field->GetText(), "abc");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    Click({150, 120});
    EventSystem::TextInput("ok");
    // The field spans x 100..400 and y 100..140, so this press misses it. Losing the focus this
    // way reports the text through onEndEdit, as Submit does.
    Click({600, 500});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"ok"}));
}

// A 200 x 100 viewport at canvas (100, 100) with a 500-unit-tall content hung from its top.
class ScrollRectTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        GameObject* view = MakeRect(root, "Scroll View", {100, 100, 200, 100});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        GameObject* c = GameObject::Create("Content", &view->GetTransform());
        content = c->AddComponent<RectTransform>();
        // Anchors and pivot on the top edge make anchoredPosition.y the distance scrolled: 0 at
        // the top, 500 - 100 = 400 at the end. The zero width in sizeDelta means as wide as the
        // view.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 500};
        scroll->content = content;
        // The content's bottom starts at canvas y 200 - 500 = -300, so the row spans 160..200, the
        // top of the view.
        rowButton = MakeControl<Button>("Row", {0, 460, 200, 40}, c);
        rowButton->onClick.AddListener([this] { ++rowClicks; });
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* rowButton = nullptr;
    int rowClicks = 0;
};

TEST_F(ScrollRectTest, DraggingScrollsWithinTheContentAndScrollToTopReturns) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    Press({150, 120});
    Move({150, 170});
    Move({150, 220});  // 100 units up
    Release({150, 220});
    // The position runs from 1 at the top to 0 at the end: 1 - 100 / 400 = 0.75.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition.y, 100.0f, 1e-3f);

    Press({150, 120});
    // This asks for 880 more units with 300 left, so the content must stop at 400.
    Move({150, 1000});
    Release({150, 1000});
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition.y, 400.0f, 1e-3f);

    scroll->ScrollToTop();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 1e-3f);
    EXPECT_NEAR(content->CanvasRect().yMax(), 200.0f, 1e-3f);
}

TEST_F(ScrollRectTest, DragStartedOnARowScrollsInsteadOfClicking) {
    Press({150, 180});  // on the row, inside the view
    // The press and the release both belong to the row's button, but the 50 units between them
    // make this a drag, so onClick must stay silent. The plain click at the end proves the button
    // does work at that point.
    Move({150, 230});
    Release({150, 230});
    EXPECT_EQ(rowClicks, 0);
    EXPECT_GT(content->anchoredPosition.y, 0.0f);
    scroll->ScrollToTop();
    Click({150, 180});
    EXPECT_EQ(rowClicks, 1);
}

TEST_F(ScrollRectTest, ContentOutsideTheViewportDoesNotCatchThePointer) {
    scroll->SetVerticalNormalizedPosition(0.0f);  // the row is now far above the view
    const Rect row = RectTransform::CanvasRectOf(rowButton->GetGameObject());
    // Scrolled up by 400, the row spans 560..600. That is still on the canvas but above the view's
    // top edge at 200, so it is the mask that must keep the click from the row.
    ASSERT_GT(row.yMin(), 200.0f);
    Click(row.center());
    EXPECT_EQ(rowClicks, 0);
}

TEST_F(ScrollRectTest, WheelScrollsAndShortContentStaysAtTheTop) {
    // A wheel step of -30 moves the content up by 30, towards its end.
    EventSystem::Scroll(Screen({150, 150}), {0, -30});
    EXPECT_NEAR(content->anchoredPosition.y, 30.0f, 1e-3f);
    // Content of 60 units in a view of 100 has nothing to scroll, so asking for the end must leave
    // its top at the view's top, y 200.
    content->sizeDelta = {0, 60};
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->CanvasRect().yMax(), 200.0f, 1e-3f);
}

}  // namespace
}  // namespace dh::test
