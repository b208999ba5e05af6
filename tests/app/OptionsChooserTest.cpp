#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

constexpr const char* optionsFrame = "Canvas/Menu/Screens/Настройки/Frame";

// The options' "bodies on the floor" chooser of the shipped main menu, opened.
class OptionsChooserTest : public GameFixture {};

TEST_F(OptionsChooserTest, OpensOnScreenInTheLookOfTheMenuPanels) {
    ASSERT_TRUE(world->LoadScene("main_menu"));
    Step(3);
    Press("Canvas/Menu/Screens/Главное меню/Options");
    Step();
    auto* chooser = Object(std::string(optionsFrame) + "/Ragdolls").GetComponent<Dropdown>();
    chooser->Show();
    Step();
    ASSERT_TRUE(chooser->IsExpanded());

    GameObject& list = Object("Canvas/Dropdown List");
    const Rect shown = RectTransform::CanvasRectOf(list);
    const Vector2 canvas = RectTransform::RootCanvasOf(list)->Size();
    EXPECT_GE(shown.y, 0.0f);
    EXPECT_LE(shown.y + shown.height, canvas.y);
    // Drawn on the same framed panel as the options around it, not a bare colour.
    const Image* background = list.GetComponent<Image>();
    const Image* frame = Object(optionsFrame).GetComponent<Image>();
    ASSERT_NE(background->sprite.Get(), nullptr);
    EXPECT_EQ(background->sprite.Get(), frame->sprite.Get());
    EXPECT_EQ(background->type, Image::Type::Sliced);
    // Every option reads as the caption does.
    const Text* caption = chooser->captionText.Get();
    int rows = 0;
    for (const Text* label : list.GetComponentsInChildren<Text>()) {
        EXPECT_EQ(label->color, caption->color) << label->text;
        EXPECT_EQ(label->fontSize, caption->fontSize) << label->text;
        ++rows;
    }
    EXPECT_EQ(rows, static_cast<int>(chooser->options.size()));
}

}  // namespace
}  // namespace dh::test
