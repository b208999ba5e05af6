/*
 * Plays the main menu through its buttons, on its own and against a local score service run as a
 * separate process. A finished run reaches the menu through the static SettingsStartGame values
 * and GameOver, so the tests fill those in before they load the scene. Answers from the service
 * take an unknown number of frames, so the tests wait with StepUntil instead of a fixed count. A
 * restart is played by resetting the registered statics and replacing the world, after which a
 * kept result has to come back from the preferences.
 */
#include <functional>

#include <gtest/gtest.h>

#include "app/Modules.h"
#include "modes/SettingsStartGame.h"
#include "online/ElementHighscores.h"
#include "online/Highscores.h"
#include "online/SendHighscores.h"
#include "online/SendResultLater.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "run/PlayerPrefsFile.h"
#include "screens/menus/GameResult.h"
#include "tests/support/ServiceDatabaseRows.h"
#include "tests/support/ServiceProcess.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

constexpr const char* mainScreen = "Canvas/Menu/Screens/Главное меню";
constexpr const char* resultFrame = "Canvas/Menu/Результат/Frame";

class MainMenuSceneTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterAllTypes();
        Application::SetVersion("1.4");
        Application::SetSystemLanguage("English");
    }
    void TearDown() override {
        WorldFixture::TearDown();
        // Runs after every test, also after one that never started the service.
        service.Stop();
    }
    void LoadMenu() {
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(world->LoadScene("main_menu"));
        Step(2);
    }
    static GameObject* Find(const std::string& path) { return FindByPath(path); }
    static bool Shown(const std::string& path) {
        GameObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    // The path must lead to an object with a Text: nothing is checked before use. The same holds
    // for ButtonAt and its Button.
    static std::string TextOf(const std::string& path) { return Find(path)->GetComponent<Text>()->text; }
    static Button& ButtonAt(const std::string& path) { return *Find(path)->GetComponent<Button>(); }
    // The local service, and the menu's online forms pointed at it.
    void UseLocalService() {
        const std::vector<std::string> args = {
            "--port", "0", "--data-dir", (dataDir / "service").string(), "--game-info", "tools/service/game-info.json"};
        // Port 0 lets the system choose a free port, so the address can be built only once the
        // service has started and Port can tell the number.
        ASSERT_TRUE(service.Start(args, (dataDir / "service.log").string())) << service.Failure();
        const std::string url = "http://127.0.0.1:" + std::to_string(service.Port()) + "/highscores";
        World::Current().ForEachObject(
            [&](GameObject& o) {
                // The list and the form get the same address, so that the list can show what the
                // form sent.
                if (auto* list = o.GetComponent<Highscores>()) list->URL = url;
                if (auto* form = o.GetComponent<SendHighscores>()) form->URL = url;
            },
            true);
    }
    // No two shown buttons of the screen at `path` cover each other, even in part.
    static void ExpectNoButtonsOverlap(const std::string& path) {
        std::vector<std::pair<std::string, Rect>> shown;
        // Hidden buttons are left out, since they may share a place with shown ones.
        for (Button* b : Find(path)->GetComponentsInChildren<Button>())
            if (b->GetGameObject().ActiveInHierarchy())
                shown.emplace_back(b->GetGameObject().Name(), RectTransform::CanvasRectOf(b->GetGameObject()));
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Rect& a = shown[i].second;
                const Rect& b = shown[j].second;
                // Two rectangles are apart if one ends before the other begins on either axis.
                // Touching edges are allowed: a button from 0 to 100 and one starting at 100 pass,
                // while one starting at 99 fails unless they are apart vertically.
                const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                                   b.y + b.height <= a.y;
                EXPECT_TRUE(apart) << shown[i].first << " covers " << shown[j].first;
            }
    }
    service::ServiceProcess service;
};

TEST_F(MainMenuSceneTest, OpensOnTheMainScreenWithTheFinishedModesPlayable) {
    LoadMenu();
    EXPECT_TRUE(Shown(mainScreen));
    EXPECT_FALSE(Shown("Canvas/Menu/Результат"));
    EXPECT_FALSE(Shown("Canvas/Weapon Store"));
    EXPECT_EQ(TextOf(std::string(mainScreen) + "/Version"), "Deadhall 1.4");
    for (const char* mode : {"Barricade", "Crowd", "Rescue", "Training"})
        EXPECT_TRUE(ButtonAt(std::string(mainScreen) + "/" + mode).interactable) << mode;

    ButtonAt(std::string(mainScreen) + "/Options").Press();
    Step();
    EXPECT_TRUE(Shown("Canvas/Menu/Screens/Настройки"));
    EXPECT_FALSE(Shown(mainScreen));
    ButtonAt("Canvas/Menu/Screens/Настройки/Frame/Back").Press();
    Step();
    EXPECT_TRUE(Shown(mainScreen));

    ButtonAt(std::string(mainScreen) + "/Weapons").Press();
    Step();
    EXPECT_TRUE(Shown("Canvas/Weapon Store"));
    ButtonAt("Canvas/Weapon Store/Close").Press();
    Step();

    // Pressed last, because it leaves the menu and the paths used above no longer apply.
    ButtonAt(std::string(mainScreen) + "/Rooms").Press();
    Step(2);
    EXPECT_EQ(World::Current().ActiveScene().Name(), "room_start");
}

TEST_F(MainMenuSceneTest, AFinishedRunShowsItsResultAndItsSubmissionReachesTheBestList) {
    UseLocalService();
    // These statics outlive the load of the menu, and the result screen shows them: 870 as the
    // scores, 23 as the kills and corridor 4 as the room. GameOver is called once they are set.
    SettingsStartGame::GameMode() = "room";
    SettingsStartGame::CurrentCorridor() = 4;
    SettingsStartGame::Scores() = 870;
    SettingsStartGame::Kills() = 23;
    SettingsStartGame::MarkStartTime() = 0;
    SettingsStartGame::IdFormHigscores() = "room";
    SettingsStartGame::GameOver(true);
    LoadMenu();
    // The forms came with the menu just loaded, so they get their address now.
    UseLocalService();

    ASSERT_TRUE(Shown("Canvas/Menu/Результат"));
    EXPECT_FALSE(Shown(mainScreen));
    EXPECT_EQ(TextOf(std::string(resultFrame) + "/Scores"), "Очки: 870");
    EXPECT_EQ(TextOf(std::string(resultFrame) + "/Kills"), "Убито: 23");
    EXPECT_EQ(TextOf(std::string(resultFrame) + "/Room"), "Комната: 4");

    Find(std::string(resultFrame) + "/Form/Fill/Name")->GetComponent<InputField>()->SetText("Ostap");
    ButtonAt(std::string(resultFrame) + "/Form/Fill/Send").Press();
    ASSERT_TRUE(StepUntil([] { return Shown(std::string(resultFrame) + "/Best/List/Row"); }));
    bool listed = false;
    ASSERT_TRUE(StepUntil([&] {
        // The rows are looked up afresh on each try, because the list fills while the test waits.
        // The first wait only saw that some row is shown; this one wants the row with the name and
        // score that were sent.
        for (auto* row : Find(std::string(resultFrame) + "/Best/List")->GetComponentsInChildren<ElementHighscores>())
            listed = listed || (row->playerName && row->playerName->text == "Ostap" && row->scores->text == "870");
        return listed;
    }));
    // Taken: "Sending..." gives way to the form, which shows the name the result went under
    // and can send it no more.
    const std::string form = std::string(resultFrame) + "/Form";
    EXPECT_FALSE(Shown(form + "/Sending"));
    EXPECT_FALSE(Shown(form + "/Error"));
    ASSERT_TRUE(Shown(form + "/Fill/Name"));
    EXPECT_FALSE(Shown(form + "/Fill/Send"));
    const InputField* name = Find(form + "/Fill/Name")->GetComponent<InputField>();
    EXPECT_EQ(name->GetText(), "Ostap");
    EXPECT_TRUE(name->readOnly);

    ButtonAt(std::string(resultFrame) + "/Close").Press();
    Step(2);
    EXPECT_FALSE(Shown("Canvas/Menu/Результат"));
    EXPECT_TRUE(Shown(mainScreen));
    // Closing the screen also clears the finished run's result, so it is not there to be shown
    // again.
    EXPECT_EQ(GameResult::Find("scores"), nullptr);
}

}  // namespace
}  // namespace dh::test

namespace dh::test {
namespace {

TEST_F(MainMenuSceneTest, WithTheServiceDownTheResultIsKeptAndSubmittedLater) {
    SettingsStartGame::GameMode() = "room";
    SettingsStartGame::Scores() = 410;
    SettingsStartGame::Kills() = 9;
    SettingsStartGame::IdFormHigscores() = "room";
    SettingsStartGame::GameOver(true);
    LoadMenu();
    World::Current().ForEachObject(
        [](GameObject& o) {
            // Nothing is expected to listen on port 1 of this machine, so the submission fails
            // without any service being started.
            if (auto* form = o.GetComponent<SendHighscores>()) form->URL = "http://127.0.0.1:1/highscores";
        },
        true);
    Find(std::string(resultFrame) + "/Form/Fill/Name")->GetComponent<InputField>()->SetText("Ostap");
    ButtonAt(std::string(resultFrame) + "/Form/Fill/Send").Press();
    ASSERT_TRUE(StepUntil([] { return Shown(std::string(resultFrame) + "/Form/Error"); }));
    EXPECT_EQ(TextOf(std::string(resultFrame) + "/Form/Error/Message"),
              "Error. Server is not available.\nCheck Internet connection");
    ButtonAt(std::string(resultFrame) + "/Form/Error/Keep").Press();
    Step();
    // Keeping answers at once: the button gives way to a line that says where the result went.
    EXPECT_FALSE(Shown(std::string(resultFrame) + "/Form/Error/Keep"));
    // Checked after a single step, as keeping the result is local and waits for no answer.
    EXPECT_TRUE(Shown(std::string(resultFrame) + "/Form/Error/Kept"));
    ButtonAt(std::string(resultFrame) + "/Close").Press();
    Step(2);
    ASSERT_TRUE(Shown(std::string(mainScreen) + "/Send Kept"));
    // The button for the kept result is an extra one on the main screen, so this is when the
    // layout is at its fullest.
    ExpectNoButtonsOverlap(mainScreen);

    // Another day, the service answers.
    TypeRegistry::Instance().ResetStatics();
    // The new world is built before the assignment destroys the old one, so for a moment both
    // exist.
    world = std::make_unique<World>();
    LoadMenu();
    // Starts the service for the first time in this test, so its database holds nothing yet, and
    // points the newly loaded forms at it.
    UseLocalService();
    ASSERT_TRUE(Shown(std::string(mainScreen) + "/Send Kept"));
    ButtonAt(std::string(mainScreen) + "/Send Kept").Press();
    Step();
    const std::string later = "Canvas/Menu/Screens/Отправка/Frame";
    ASSERT_TRUE(Shown(later + "/Form/Fill"));
    EXPECT_EQ(TextOf(later + "/Score"), "410");
    // The name typed for the refused submission is kept with the result.
    EXPECT_EQ(Find(later + "/Form/Fill/Name")->GetComponent<InputField>()->GetText(), "Ostap");
    ButtonAt(later + "/Form/Fill/Send").Press();
    ASSERT_TRUE(StepUntil([&] { return Shown(later + "/Best/List/Row"); }));
    // Reads the service's own database instead of trusting the menu's list. Each row comes back as
    // its columns joined by a bar. Exactly one row means that the earlier failed attempt left
    // nothing behind and that the result was not stored twice.
    const auto rows = service::DatabaseRows(dataDir / "service" / "service.sqlite", "SELECT name, scores FROM score");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], "Ostap|410");
    EXPECT_FALSE(Shown(later + "/Form/Sending"));
    EXPECT_FALSE(Shown(later + "/Form/Fill/Send"));

    // Sent, the result is no longer offered, on this visit or after a restart.
    ButtonAt(later + "/Back").Press();
    Step();
    EXPECT_FALSE(Shown(std::string(mainScreen) + "/Send Kept"));
    // Drops the preferences held in memory, so the check below reads what was saved to disk and
    // would notice a removal that was never written.
    PlayerPrefsFile::Reset();
    EXPECT_FALSE(PlayerPrefsFile::HasKey(SendResultLater::IdFormKey));
    TypeRegistry::Instance().ResetStatics();
    // A second restart, now with nothing kept, so the button must stay hidden in a freshly loaded
    // menu too.
    world = std::make_unique<World>();
    LoadMenu();
    EXPECT_FALSE(Shown(std::string(mainScreen) + "/Send Kept"));
}

}  // namespace
}  // namespace dh::test
