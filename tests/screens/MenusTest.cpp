/*
 * Checks the result table and screen, the grouped menu screens and the pause by loading small
 * canvases from JSON, running frames and reading the objects back by path. MenusTest registers the
 * screen types before a test loads a scene, since the scene names its components by type string.
 * PauseTest builds on it: its set-up loads one scene and keeps a pointer to the pause component.
 * The result table, the default screen name, the time scale and the audio pause are static state,
 * so the tests set or read them without going through an object.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/ScreensTypes.h"
#include "screens/menus/GamePause.h"
#include "screens/menus/GameResult.h"
#include "screens/menus/ScreenMenu.h"
#include "tests/screens/UiObjectJson.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

using nlohmann::json;

// The inner list holds string-keyed pairs and so becomes one JSON object, while json::array keeps
// the outer list an array even with a single component.
json Label(const std::string& name, const std::string& text) {
    return UiObject(name, json::array({{{"type", "Text"}, {"text", text}}}));
}

json CanvasWith(json children) { return UiObject("Canvas", json::array({{{"type", "Canvas"}}}), std::move(children)); }

class MenusTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterScreensTypes();
    }
    // ASSERT_TRUE returns from the function it stands in, so it needs one that returns void.
    void Load(json objects) { ASSERT_TRUE(world->LoadSceneFromJson("menus", {{"objects", objects}}, "menus.json")); }
    // The path must name an object of the loaded scene, because the result is dereferenced at
    // once. Inactive objects are found too, which the pause tests need for Canvas/Paused. Checks
    // for a removed object compare GameObject::Find with null instead.
    static GameObject& Object(const std::string& path) { return *FindByPath(path); }
    static std::string TextAt(const std::string& path) { return Object(path).GetComponent<Text>()->text; }
};

TEST_F(MenusTest, ResultTableReplacesANameAndDropsAnEleventh) {
    GameResult::SetParametr("scores", 10);
    GameResult::SetParametr("scores", 25);
    // The table holds ten names: scores and n0 to n8 fill it, so n9 is dropped. Setting scores
    // twice took one slot, otherwise n8 would be missing too.
    for (const char* name : {"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9"})
        GameResult::SetParametr(name, 1);
    ASSERT_NE(GameResult::Find("scores"), nullptr);
    EXPECT_EQ(GameResult::Find("scores")->value, "25");
    EXPECT_NE(GameResult::Find("n8"), nullptr);
    EXPECT_EQ(GameResult::Find("n9"), nullptr);
    // Removing n3 frees the slot that late then takes.
    GameResult::ResetParametr("n3");
    GameResult::SetParametr("late", 1);
    EXPECT_NE(GameResult::Find("late"), nullptr);
}

TEST_F(MenusTest, ResultScreenShowsTitledAndPlainValuesAndClosesEmptyingTheTable) {
    GameResult::SetParametr("kills", 12);
    GameResult::SetParametr("scores", 340, " pts");
    // kills has title set, so its value follows the label's own text: "Kills: " and 12. scores has
    // no title, so its "?" gives way to 340 and the suffix " pts". corridor has no value in the
    // table and its label keeps "-".
    json result = {
        {"type", "GameResult"},
        {"container", "Canvas/Result"},
        {"buttonClose", "Canvas/Result/Close"},
        {"displayParameters", json::array({{{"name", "kills"}, {"title", true}, {"text", "Canvas/Result/Kills"}},
                                           {{"name", "scores"}, {"text", "Canvas/Result/Scores"}},
                                           {{"name", "corridor"}, {"text", "Canvas/Result/Corridor"}}})}};
    json close = UiObject("Close", json::array({{{"type", "Image"}}, {{"type", "Button"}}}));
    Load(json::array({CanvasWith(json::array(
        {UiObject("Result", json::array({result}),
                  json::array({Label("Kills", "Kills: "), Label("Scores", "?"), Label("Corridor", "-"), close}))}))}));
    Step();
    EXPECT_EQ(TextAt("Canvas/Result/Kills"), "Kills: 12");
    EXPECT_EQ(TextAt("Canvas/Result/Scores"), "340 pts");
    EXPECT_EQ(TextAt("Canvas/Result/Corridor"), "-");

    Object("Canvas/Result/Close").GetComponent<Button>()->Press();
    Step();
    // Closing removes the whole container, and the table is emptied with it, so old values do not
    // reach a later result screen.
    EXPECT_EQ(GameObject::Find("Canvas/Result"), nullptr);
    EXPECT_EQ(GameResult::Find("kills"), nullptr);
}

TEST_F(MenusTest, ResultScreenWithoutAResultRemovesItself) {
    json result = {{"type", "GameResult"},
                   {"container", "Canvas/Result"},
                   {"displayParameters", json::array({{{"name", "kills"}, {"text", "Canvas/Result/Kills"}}})}};
    // No result is set here, so the container goes within two frames without a button press.
    Load(json::array(
        {CanvasWith(json::array({UiObject("Result", json::array({result}), json::array({Label("Kills", "")}))}))}));
    Step(2);
    EXPECT_EQ(GameObject::Find("Canvas/Result"), nullptr);
}

TEST_F(MenusTest, ShowingAScreenHidesItsGroupAndBackReturns) {
    auto screen = [](const std::string& name, const std::string& group) {
        return UiObject(name, json::array({{{"type", "ScreenMenu"}, {"group", group}}}));
    };
    Load(json::array(
        {CanvasWith(json::array({screen("Main", "menu"), screen("Options", "menu"), screen("Badge", "other")}))}));
    Step();
    auto& main = *Object("Canvas/Main").GetComponent<ScreenMenu>();
    auto& options = *Object("Canvas/Options").GetComponent<ScreenMenu>();
    main.Show();
    EXPECT_TRUE(main.IsActive());
    EXPECT_FALSE(options.IsActive());
    // Badge belongs to another group, so showing Main leaves it active.
    EXPECT_TRUE(Object("Canvas/Badge").ActiveSelf());

    options.Show();
    EXPECT_FALSE(main.IsActive());
    // CloseBack hides Options and reopens Main, the screen that was active before it.
    options.CloseBack();
    EXPECT_TRUE(main.IsActive());
    EXPECT_FALSE(options.IsActive());

    // The default name overrides the screen asked for: Show is called on Main, yet Options opens.
    // The name is cleared once used, so it does not redirect a later Show.
    ScreenMenu::ScreenNameDefault() = "Options";
    main.Show();
    EXPECT_TRUE(options.IsActive());
    EXPECT_FALSE(main.IsActive());
    EXPECT_EQ(ScreenMenu::ScreenNameDefault(), "");
}

class PauseTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        json pause = {{"type", "GamePause"}, {"switchingActive", json::array({"Canvas/Paused", "Canvas/Playing"})}};
        json paused = UiObject("Paused");
        // The two objects start in opposite states, so one switch must turn the first on and the
        // second off.
        paused["active"] = false;
        Load(json::array(
            {CanvasWith(json::array({UiObject("Pause", json::array({pause})), paused, UiObject("Playing")}))}));
        Step();
        pauseScreen = Object("Canvas/Pause").GetComponent<GamePause>();
    }
    GamePause* pauseScreen = nullptr;
};

TEST_F(PauseTest, PressingPauseRightAfterTheStartDoesNothing) {
    // With the frame run in the set-up this makes 101 frames of 0.02 s, about 2.02 s, which is
    // still too early to pause. The 130 frames of the other tests, about 2.62 s in all, are
    // enough.
    Step(100);  // 2 s
    pauseScreen->SwitchPause();
    EXPECT_FALSE(pauseScreen->IsPaused());
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(PauseTest, PauseStopsTimeAndSoundAndTogglesTheObjects) {
    Step(130);
    pauseScreen->SwitchPause();
    EXPECT_TRUE(pauseScreen->IsPaused());
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(AudioListener::Pause());
    EXPECT_TRUE(Object("Canvas/Paused").ActiveSelf());
    EXPECT_FALSE(Object("Canvas/Playing").ActiveSelf());
    EXPECT_TRUE(log->Contains("pause:300.400"));

    // The second switch undoes the first and logs resume:300, where a direct Resume logs
    // resume:400.
    pauseScreen->SwitchPause();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(AudioListener::Pause());
    EXPECT_FALSE(Object("Canvas/Paused").ActiveSelf());
    EXPECT_TRUE(Object("Canvas/Playing").ActiveSelf());
    EXPECT_TRUE(log->Contains("resume:300"));
}

TEST_F(PauseTest, PausingWhenTimeIsAlreadyStoppedDoesNothingAndResumeLeavesTheObjects) {
    Step(130);
    Time::timeScale = 0.0f;
    pauseScreen->SwitchPause();
    EXPECT_FALSE(pauseScreen->IsPaused());
    // The refused switch left the component unpaused, so with time running again the next call
    // pauses as usual.
    Time::timeScale = 1.0f;

    pauseScreen->SwitchPause();
    // Resume restarts time but does not flip the objects back, so Canvas/Paused is still active
    // afterwards.
    pauseScreen->Resume();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(log->Contains("resume:400"));
    EXPECT_TRUE(Object("Canvas/Paused").ActiveSelf());
}

}  // namespace
}  // namespace dh::test
