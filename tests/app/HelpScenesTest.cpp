/*
 * Walks from the main menu into the controls editor and the help scene, checking the active scene
 * and what it shows after each press. Press calls a button's handlers and then steps two frames,
 * so a path looked up afterwards is sought in the scene that the button opened. Dragging goes
 * through EventSystem's pointer events instead, and its result is followed through the saved
 * preferences into a level.
 */
#include <gtest/gtest.h>

#include "app/Modules.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "run/PlayerPrefsFile.h"
#include "screens/controls/EditorControlls.h"
#include "screens/help/GameModeHelp.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class HelpScenesTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterAllTypes();
        Application::SetSystemLanguage("Russian");
        // The drag below works out its pointer position from this width of 1280.
        Screen::SetSize(1280, 720);
    }
    static GameObject* Find(const std::string& path) { return FindByPath(path); }
    // A missing object counts as not shown, the same as a hidden one.
    static bool Shown(const std::string& path) {
        GameObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    void Press(const std::string& path) {
        ASSERT_NE(Find(path), nullptr) << path;
        // Calls the handlers directly, without a pointer, so a button can be pressed on a screen
        // that was not opened first, as Controls on the options screen is.
        Find(path)->GetComponent<Button>()->onClick.Invoke();
        Step(2);
    }
    static std::string Scene() { return World::Current().ActiveScene().Name(); }
};

TEST_F(HelpScenesTest, ALayoutMadeInTheEditorFromTheOptionsReachesTheLevelAfterARestart) {
    ASSERT_TRUE(world->LoadScene("main_menu"));
    Step(2);
    Press("Canvas/Menu/Screens/Настройки/Frame/Controls");
    ASSERT_EQ(Scene(), "controls_editor");
    const auto* editor = Find("Canvas/Editor")->GetComponent<EditorControlls>();
    EXPECT_EQ(editor->areasButtons.size(), 8u) << "every level button has a handle, the mine control's two too";
    const Vector2 designed = Find("Canvas/Editor/Kick")->GetComponent<RectTransform>()->anchoredPosition;

    // The kick sits at the lower right; drag it 200 pixels left and 150 up.
    const Vector2 from{1280 + designed.x, designed.y};
    EventSystem::PointerDown(1, from);
    Step();
    // Both moves are measured from the point where the press began. The control must end 200 left
    // and 150 up, not at the sum of the two offsets, 300 and 225.
    EventSystem::PointerMove(1, from + Vector2{-100, 75});
    EventSystem::PointerMove(1, from + Vector2{-200, 150});
    Step();
    EventSystem::PointerUp(1, from + Vector2{-200, 150});
    Step();
    const Vector2 moved = designed + Vector2{-200, 150};
    EXPECT_EQ(Find("Canvas/Editor/Kick")->GetComponent<RectTransform>()->anchoredPosition, moved);
    Press("Canvas/Editor/Bar/Save");
    Press("Canvas/Editor/Bar/Back");
    EXPECT_EQ(Scene(), "main_menu");

    PlayerPrefsFile::Reset();  // the next start reads the save from disk
    ASSERT_TRUE(world->LoadScene("range"));
    Step(2);
    GameObject* kick = Find("Player/Controls/Kick");
    ASSERT_NE(kick, nullptr);
    EXPECT_EQ(kick->GetComponent<RectTransform>()->anchoredPosition, moved);
    // A control that was not dragged keeps its place after the save.
    EXPECT_EQ(Find("Player/Controls/Move Left")->GetComponent<RectTransform>()->anchoredPosition, (Vector2{90, 90}));
}

TEST_F(HelpScenesTest, HelpFromTheMainMenuTurnsPagesAndPlaysTheChosenMode) {
    ASSERT_TRUE(world->LoadScene("main_menu"));
    Step(2);
    Press("Canvas/Menu/Screens/Главное меню/Help");
    ASSERT_EQ(Scene(), "help");
    const std::string tutorial = "Canvas/Help/Как играть/Frame";
    EXPECT_EQ(Find(tutorial + "/Counter")->GetComponent<Text>()->text, "1 / 6");
    Press(tutorial + "/Next");
    EXPECT_EQ(Find(tutorial + "/Counter")->GetComponent<Text>()->text, "2 / 6");
    EXPECT_TRUE(Shown(tutorial + "/Page 2"));
    EXPECT_FALSE(Shown(tutorial + "/Page 1"));
    EXPECT_GT(Find("Ash")->Children().size(), 10u) << "ash falls behind the panels";

    Press("Canvas/Tabs/Modes");
    EXPECT_FALSE(Shown(tutorial));
    EXPECT_EQ(GameModeHelp::SelectedMode(), "room_start") << "the rooms are the scene's default mode";
    // Every mode of the main menu has its entry, and each entry plays its own mode.
    for (const char* mode : {"barricade_start", "crowd_start", "rescue_start", "clearing_start", "training_start"}) {
        SCOPED_TRACE(mode);
        Press(std::string("Canvas/Help/Режимы/Frame/") + mode);
        EXPECT_EQ(GameModeHelp::SelectedMode(), mode);
        // The rooms' panel was open by default, so it must give way to each chosen mode.
        EXPECT_FALSE(Shown("Canvas/Help/Режимы/Frame/Комнаты"));
    }
    EXPECT_TRUE(Shown("Canvas/Help/Режимы/Frame/Тренировка"));
    // The loop ended on training_start, so that is the mode Play has to open.
    Press("Canvas/Help/Режимы/Frame/Play");
    EXPECT_EQ(Scene(), "training_start");
}

}  // namespace
}  // namespace dh::test
