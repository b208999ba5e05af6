#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/SettingsStartGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "screens/menus/GameResult.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

constexpr const char* menuScreens = "Canvas/Menu/Screens";

// One press of the back key on a shipped scene: what is opened first, and what the key
// must leave on screen.
struct BackCase {
    const char* scene;
    bool afterRun;                    // a finished run has left its score for the scene's result
    std::vector<std::string> opened;  // buttons pressed before the key, in order
    const char* loads;                // the scene the key leads to, or "" to stay
    const char* shown;                // shown after the key ("" for none)
    const char* hidden;               // hidden after the key ("" for none)
};

class BackKeyTest : public GameFixture {
protected:
    static void PressBack() { Input::Enqueue({InputEventKind::Key, 0, {}, "Escape"}); }
    // A screen that closed by destroying itself counts as not shown.
    static bool Shown(const std::string& path) {
        const GameObject* o = FindByPath(path);
        return o && o->ActiveInHierarchy();
    }
    std::string Active() const { return World::Current().ActiveScene().Name(); }
};

TEST_F(BackKeyTest, LeadsBackFromEveryScreenToTheOneItCameFrom) {
    const std::string options = std::string(menuScreens) + "/Настройки";
    const std::string records = std::string(menuScreens) + "/Рекорды";
    const std::string main = std::string(menuScreens) + "/Главное меню";
    const std::vector<BackCase> cases = {
        // First, in a fresh world: the result of the run is the screen on top.
        {"main_menu", true, {}, "", main.c_str(), "Canvas/Menu/Результат"},
        {"main_menu", false, {main + "/Options"}, "", main.c_str(), options.c_str()},
        {"main_menu", false, {main + "/Records"}, "", main.c_str(), records.c_str()},
        {"main_menu", false, {main + "/Weapons"}, "", main.c_str(), "Canvas/Weapon Store"},
        // The main screen is the root: the key leaves it as it is rather than quit.
        {"main_menu", false, {}, "", main.c_str(), ""},
        {"room_start", false, {}, "main_menu", "", ""},
        {"room_start", false, {"Canvas/Start Screen/Store"}, "", "Canvas/Start Screen", "Canvas/Weapon Store"},
        {"room_start", false, {"Canvas/Start Screen/Mines"}, "", "Canvas/Start Screen", "Canvas/Minefield"},
        // With none of a kind owned, choosing it opens the mine store over the mines.
        {"room_start",
         false,
         {"Canvas/Start Screen/Mines", "Canvas/Minefield/Mines/Mine pmn"},
         "",
         "Canvas/Minefield",
         "Canvas/Minefield/Store/Window"},
        {"barricade_start", false, {"Canvas/Start Screen/Repair"}, "", "Canvas/Start Screen", "Canvas/Repair Screen"},
        {"clearing_start", false, {}, "main_menu", "", ""},
        {"training_start", false, {}, "main_menu", "", ""},
        {"training_result", true, {}, "main_menu", "", ""},
        {"help", false, {}, "main_menu", "", ""},
        {"controls_editor", false, {}, "main_menu", "", ""},
        {"showcase", false, {}, "main_menu", "", ""},
        {"range", false, {}, "main_menu", "", ""},
        {"ad_test", false, {}, "main_menu", "", ""},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.afterRun ? " after a run" : "") + " after " +
                     std::to_string(c.opened.size()) + " presses");
        ASSERT_TRUE(world->LoadScene(c.scene));
        // After the load: the scene left behind empties the table as it goes.
        if (c.afterRun) GameResult::SetParametr("scores", 120);
        Step(3);
        if (c.afterRun) {
            ASSERT_TRUE(Shown(std::string(c.scene) == "main_menu" ? "Canvas/Menu/Результат" : "Canvas/Menu/Result"));
        }
        for (const std::string& path : c.opened) {
            Press(path);
            Step();
        }
        // What the key must close is open before it.
        if (*c.hidden) {
            ASSERT_TRUE(Shown(c.hidden)) << c.hidden;
        }
        PressBack();
        Step(2);
        EXPECT_EQ(Active(), *c.loads ? c.loads : c.scene);
        if (*c.shown) {
            EXPECT_TRUE(Shown(c.shown)) << c.shown;
        }
        if (*c.hidden) {
            EXPECT_FALSE(Shown(c.hidden)) << c.hidden;
        }
    }
}

TEST_F(BackKeyTest, OpensAndClosesThePauseOfEveryFight) {
    for (const char* level : {"room_1", "barricade_1", "crowd_1", "rescue_1", "clearing_1", "training"}) {
        SCOPED_TRACE(level);
        SettingsStartGame::GameMode() = "room";
        ASSERT_TRUE(world->LoadScene(level));
        Step(160);  // past the moment after the start when the pause refuses
        ASSERT_FALSE(Shown("Canvas/Level/Pause/Paused"));
        PressBack();
        Step();
        EXPECT_TRUE(Shown("Canvas/Level/Pause/Paused"));
        EXPECT_EQ(Time::timeScale, 0.0f);
        PressBack();
        Step();
        EXPECT_FALSE(Shown("Canvas/Level/Pause/Paused"));
        EXPECT_GT(Time::timeScale, 0.0f);
        EXPECT_EQ(Active(), level);
    }
}

TEST_F(BackKeyTest, InTrainingTheStoreClosesBeforeTheFightPauses) {
    ASSERT_TRUE(world->LoadScene("training"));
    Step(160);
    Press("Canvas/Level/Weapons");
    Step();
    ASSERT_TRUE(Shown("Canvas/Weapon Store"));
    PressBack();
    Step();
    EXPECT_FALSE(Shown("Canvas/Weapon Store"));
    EXPECT_FALSE(Shown("Canvas/Level/Pause/Paused"));
    EXPECT_GT(Time::timeScale, 0.0f);
    PressBack();
    Step();
    EXPECT_TRUE(Shown("Canvas/Level/Pause/Paused"));
}

TEST_F(BackKeyTest, ClosesAnOpenPopupBeforeTheScreenUnderIt) {
    ASSERT_TRUE(world->LoadScene("main_menu"));
    Step(3);
    const std::string options = std::string(menuScreens) + "/Настройки";
    Press(std::string(menuScreens) + "/Главное меню/Options");
    Step();
    auto* chooser = Object(options + "/Frame/Ragdolls").GetComponent<Dropdown>();
    chooser->Show();
    ASSERT_TRUE(chooser->IsExpanded());

    PressBack();
    Step();
    EXPECT_FALSE(chooser->IsExpanded());
    EXPECT_TRUE(Shown(options));
    PressBack();
    Step();
    EXPECT_FALSE(Shown(options));
}

TEST_F(BackKeyTest, WhileANameIsTypedTheKeyFirstEndsTheTyping) {
    ASSERT_TRUE(world->LoadScene("main_menu"));
    GameResult::SetParametr("scores", 120);
    Step(3);
    const std::string result = "Canvas/Menu/Результат";
    auto* name = Object(result + "/Frame/Form/Fill/Name").GetComponent<InputField>();
    EventSystem::SetSelected(&name->GetGameObject());
    name->ActivateInputField();
    ASSERT_TRUE(name->IsFocused());

    PressBack();
    Step();
    EXPECT_FALSE(name->IsFocused());
    EXPECT_TRUE(Shown(result));
    PressBack();
    Step();
    EXPECT_FALSE(Shown(result));
}

}  // namespace
}  // namespace dh::test
