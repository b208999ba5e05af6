/*
 * Runs the launcher scenes from the first procedure to the main menu and beyond, with the desktop
 * host standing in for the phone's. LoadLauncher swaps in test build records before a frame has
 * run; Run then steps frames until a condition holds, and the order of the procedures is read back
 * from the log. Network addresses lead to a port with no listener unless a test starts the real
 * service process and names it. KeyboardWalkTest adds input and UI, so its tests act through keys,
 * while the others press buttons directly.
 */
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "app/Modules.h"
#include "online/Highscores.h"
#include "online/ScreenNewVersion.h"
#include "online/SendHighscores.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/framework/Framework.h"
#include "platform/framework/ProcedureManager.h"
#include "platform/framework/SettingsStore.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostProfile.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "publisher/forms/DialogForm.h"
#include "publisher/forms/NetworkTipsForm.h"
#include "publisher/forms/PrivacyForm.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/SwitchComponent.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/GameEntry.h"
#include "publisher/shell/TextAsset.h"
#include "publisher/startup/ProcedureLogin.h"
#include "publisher/test/HiddenSceneEntry.h"
#include "publisher/test/UselessScene.h"
#include "tests/support/ServiceDatabaseRows.h"
#include "tests/support/ServiceProcess.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

using Order = std::vector<std::string>;

// The launcher scenes run headless through the whole start-up chain.
class StartupChainTest : public WorldFixture {
protected:
    // The base comes first because the listener needs its world. Types are registered before a
    // test can load a scene, whose components are created from them. Resetting the framework drops
    // what an earlier test left in its shared state.
    void SetUp() override {
        WorldFixture::SetUp();
        Framework::Reset();
        RegisterAllTypes();
        DesktopHost::InstallProfile();
        // The menu's lists and version check ask the discard port too, so a service running on this
        // machine cannot put its notice or lists in the way.
        world->AddSceneLoadedListener([](const std::string&) {
            // Done from a listener because the chain loads the main menu long after SetUp, and the
            // addresses have to be changed in that new scene's objects.
            World::Current().ForEachObject(
                [](GameObject& o) {
                    if (auto* check = o.GetComponent<ScreenNewVersion>()) check->URL = "http://127.0.0.1:9/version";
                    if (auto* list = o.GetComponent<Highscores>()) list->URL = "http://127.0.0.1:9/highscores";
                },
                true);
        });
    }
    // The service goes first, as its database and log lie under the test's dataDir.
    void TearDown() override {
        service.Stop();
        DesktopHost::Uninstall();
        WorldFixture::TearDown();
        Framework::Reset();
    }

    // Frames until `done` or `frames` have passed.
    // Frames of 1/60 s with a little wall time for the network, until `done` or `frames`
    // have passed.
    bool Run(const std::function<bool()>& done, int frames = 1500) {
        // The condition is tested before a frame is run, so one that holds already costs none, and
        // once more after the loop, so one met on the last frame still counts. It is therefore
        // called repeatedly and must bear that. The default of 1500 frames is 25 seconds of game
        // time.
        for (int i = 0; i < frames && !done(); ++i) {
            Step(1, 1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // The procedures the chain entered, in order, as it logged them.
    Order Entered() const {
        // What follows this prefix is the bare class name: "进入流程 KorvelGame.ProcedureLogin" gives
        // "ProcedureLogin". Messages that merely contain the prefix further on are passed over,
        // since rfind with position 0 matches at the start alone.
        const std::string mark = "进入流程 KorvelGame.";
        Order order;
        for (const LogMessage& m : log->Messages())
            if (m.text.rfind(mark, 0) == 0) order.push_back(m.text.substr(mark.size()));
        return order;
    }
    // Serves mostly the failure messages, so an empty chain gets a word of its own; back() on an
    // empty vector would be undefined.
    std::string Last() const { return Entered().empty() ? "nothing" : Entered().back(); }
    std::string Scene() const { return World::Current().ActiveScene().Name(); }
    // Null while no such form exists, so callers test the pointer before asking whether it is
    // open.
    static KorvelGame::PrivacyForm* Privacy() { return FindObjectOfType<KorvelGame::PrivacyForm>(); }
    // Goes straight to the button component, past input, focus and hit testing.
    static void Press(const Ref<GameObject>& button) { button->GetComponent<Button>()->Press(); }

    // Loads a launcher with its build records replaced by `changes` on top of the shipped
    // ones. The publisher's addresses point at the discard port, where nothing listens
    // whatever runs on this machine's service port, unless `changes` names others.
    void LoadLauncher(const nlohmann::json& changes = nlohmann::json::object(), const char* scene = "launcher") {
        // The scene is loaded first because the records are hung on a component inside it. No
        // frame is run here, so the chain starts with the replaced records, and a caller may still
        // exchange them again before its first Step.
        ASSERT_TRUE(world->LoadScene(scene));
        std::ifstream in(Application::AssetsPath() + "/publisher/BuildInfo.json");
        nlohmann::json build = nlohmann::json::parse(in);
        // A merge patch replaces the named keys and keeps the rest. `changes` is applied second,
        // so a test that gives its own SwUrl wins over the dead port, while HeartbeatVerifyURL
        // stays on it.
        build.merge_patch({{"SwUrl", "http://127.0.0.1:9/"}, {"HeartbeatVerifyURL", "http://127.0.0.1:9/region"}});
        build.merge_patch(changes);
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete when Load reads it. Load is given the path without ".json".
        std::ofstream(dataDir / "BuildInfo.json") << build.dump();
        buildInfo = KorvelGame::TextAsset::Load("BuildInfo", (dataDir / "BuildInfo").string());
        KorvelGame::GameEntry::BuiltinData()->m_BuildInfoTextAsset = dynamic_cast<KorvelGame::TextAsset*>(
            buildInfo.get());
    }
    // Port 0 lets a free port be chosen, which service.Port() then tells. A test that restarts the
    // service passes the old number, because the running game keeps the address it was given. The
    // data directory stays the same, so the rows of the first run are still there.
    void StartService(int port = 0) {
        const std::vector<std::string> args = {"--port",      std::to_string(port),
                                               "--data-dir",  (dataDir / "service").string(),
                                               "--game-info", "tools/service/game-info.json"};
        ASSERT_TRUE(service.Start(args, (dataDir / "service.log").string())) << service.Failure();
    }
    // Counts the rows stored since the test began, over restarts of the service too. For new
    // heartbeats, compare with a count taken earlier.
    int Heartbeats() const {
        return static_cast<int>(
            service::DatabaseRows(dataDir / "service" / "service.sqlite", "SELECT info FROM heartbeat").size());
    }
    // A form that exists but is closed counts as none, so one null test tells whether the tips
    // cover the game.
    static KorvelGame::NetworkTipsForm* Tips() {
        auto* form = FindObjectOfType<KorvelGame::NetworkTipsForm>();
        return form && form->IsOpen() ? form : nullptr;
    }

    // Owns the records handed to the scene's component, so it has to live as long as the launcher
    // uses them.
    std::unique_ptr<Object> buildInfo;
    service::ServiceProcess service;
};

// The tests compare the whole list, so an additional, missing or repeated procedure fails them as
// much as a wrong order does.
const Order miniGamePath = {"ProcedureLaunch",  "ProcedureInitResources", "ProcedurePreloadLaunchRes",
                            "ProcedurePrivacy", "ProcedureLogin",         "ProcedureSplash",
                            "ProcedureHealth",  "ProcedurePreload",       "ProcedureChangeScene",
                            "ProcedureFreeGame"};

TEST_F(StartupChainTest, ConsentGivenOnTheMiniGamePathLeadsToTheMainMenuAndIsRemembered) {
    LoadLauncher();
    ASSERT_TRUE(Run([] { return Privacy() && Privacy()->IsOpen(); }));
    EXPECT_TRUE(Privacy()->IsConsentMode());
    // In consent mode the form offers agree and quit; the plain OK button stays hidden.
    EXPECT_FALSE(Privacy()->_BtnOk->ActiveSelf());
    Step(20);  // the form has faded in
    Press(Privacy()->_BtnAgree);
    ASSERT_TRUE(Run([&] { return Scene() == "main_menu"; })) << "stuck in " << Last();
    EXPECT_EQ(Entered(), miniGamePath);
    // Loaded again so that the check sees what was stored, not what was merely set in memory.
    Framework::Setting().Load();
    EXPECT_TRUE(Framework::Setting().GetBool("Setting.PrivacyAgree"));
    // The heartbeat starts at the end; without a service the switches stay off.
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "DefaultSwitchHelper"));
}

TEST_F(StartupChainTest, RefusedConsentQuitsWithoutStoringIt) {
    LoadLauncher();
    ASSERT_TRUE(Run([] { return Privacy() && Privacy()->IsOpen(); }));
    Step(20);
    Press(Privacy()->_BtnQuit);
    EXPECT_TRUE(Application::QuitRequested());
    // The request to quit does not stop the test's world. These frames show that the chain stays
    // where it is and does not slip on to the login.
    Step(5);
    EXPECT_EQ(Last(), "ProcedurePrivacy");
    EXPECT_EQ(Scene(), "launcher");
    Framework::Setting().Load();
    EXPECT_FALSE(Framework::Setting().GetBool("Setting.PrivacyAgree"));
}

TEST_F(StartupChainTest, RememberedConsentPassesWithoutTheForm) {
    // Saved before the launcher loads, as an earlier start would have left it. ProcedurePrivacy is
    // still entered, as miniGamePath expects, but it passes on with no form in the scene.
    Framework::Setting().SetBool("Setting.PrivacyAgree", true);
    Framework::Setting().Save();
    LoadLauncher();
    ASSERT_TRUE(Run([&] { return Scene() == "main_menu"; })) << "stuck in " << Last();
    EXPECT_EQ(Entered(), miniGamePath);
    EXPECT_EQ(Privacy(), nullptr);
}

// Real seconds from the logo to the preload, a key going down on every frame when `pressing`.
struct NoticeCase {
    const char* name;
    bool consentBefore;
    bool pressing;
    // Limits in seconds for logo and notice together. Two screens that may each be skipped after
    // one second give at least 2.0, and 0.4 is left for the frames in between.
    double atLeast, atMost;
};

// Found by gtest through the type's namespace; without it a failing case would be printed as raw
// bytes.
void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

class NoticeSkipTest : public StartupChainTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeSkipTest, AKeySkipsTheLogoAndTheNoticeOnlyOnLaterStartsAndAfterASecondEach) {
    const NoticeCase& c = GetParam();
    Input::Install(*world);
    // The value is written in both cases, so the first start has an explicit false and not just a
    // missing key.
    Framework::Setting().SetBool("Setting.PrivacyAgree", c.consentBefore);
    Framework::Setting().Save();
    LoadLauncher();
    const auto entered = [&](const char* procedure) { return std::ranges::count(Entered(), procedure) > 0; };
    const auto press = [&] {
        // A key down with no key up, put in the queue before each frame. A skip is thus tried all
        // the time, and the measured time shows when it is first accepted.
        if (c.pressing) Input::Enqueue({InputEventKind::Key, 0, {}, "Space"});
    };
    if (!c.consentBefore) {
        ASSERT_TRUE(Run([] { return Privacy() && Privacy()->IsOpen(); }));
        Step(20);
        Press(Privacy()->_BtnAgree);
    }
    ASSERT_TRUE(Run([&] { return entered("ProcedureSplash"); })) << "stuck in " << Last();
    // The clock starts at the splash, after the consent, so the time spent on the form does not
    // count.
    const double from = Time::unscaledTime;
    // The press sits inside the condition because Run calls that ahead of each frame.
    ASSERT_TRUE(Run([&] {
        press();
        return entered("ProcedurePreload");
    })) << "stuck in "
        << Last();
    const double seconds = Time::unscaledTime - from;
    EXPECT_GE(seconds, c.atLeast);
    EXPECT_LE(seconds, c.atMost);
}

// The first case presses keys as well, yet has to last as long as the one without a key: skipping
// is allowed only when the consent was stored before this start.
INSTANTIATE_TEST_SUITE_P(Starts, NoticeSkipTest,
                         ::testing::Values(NoticeCase{"FirstStartKeepsTheWholeTime", false, true, 5.0, 9.0},
                                           NoticeCase{"LaterStartWithoutAKey", true, false, 5.0, 9.0},
                                           NoticeCase{"LaterStartSkipsEachAfterASecond", true, true, 2.0, 2.4}),
                         [](const ::testing::TestParamInfo<NoticeCase>& p) { return std::string(p.param.name); });

// A player with only a keyboard: Tab to a control and Enter, Escape back.
class KeyboardWalkTest : public StartupChainTest {
protected:
    static constexpr float tick = 1.0f / 60.0f;

    // The extra parts let queued keys reach the focus and the controls. The screen has a fixed
    // size, so the layout does not depend on the machine.
    void SetUp() override {
        StartupChainTest::SetUp();
        Screen::SetSize(1280, 720);
        Input::Install(*world);
        UiSystem::Install(*world);
    }
    // Holds the key for `frames` frames and runs one more for the release, so a call takes frames
    // + 1.
    void Key(const char* key, int frames = 1) {
        Input::Enqueue({InputEventKind::Key, 0, {}, key});
        Step(frames, tick);
        Input::Enqueue({InputEventKind::KeyUp, 0, {}, key});
        Step(1, tick);
    }
    // Tabs round the screen until `path` has the focus, then presses it with Enter.
    void TabAndPress(const std::string& path) {
        // The target is looked up once, so the scene must not change while the focus moves. Being
        // focused is not enough; the focus must also be shown, as the first key may do no more
        // than show it. The limit of 80 turns an unreachable control into a failure, not an
        // endless loop.
        const GameObject* target = FindByPath(path);
        ASSERT_NE(target, nullptr) << path;
        for (int i = 0; i < 80 && !(FocusNavigation::FocusShown() && FocusNavigation::Focused() == target); ++i)
            Key("Tab");
        ASSERT_EQ(FocusNavigation::Focused(), target) << "Tab never reaches " << path;
        Key("Return");
    }
    // False for a path that does not exist as well as for an object hidden by itself or by a
    // parent.
    static bool Shown(const std::string& path) {
        const GameObject* o = FindByPath(path);
        return o && o->ActiveInHierarchy();
    }
    // Allows 600 frames, ten seconds of game time, for a screen or scene to change.
    bool Settle(const std::function<bool()>& done) { return Run(done, 600); }
};

// The consent's first focus is its agree button: Enter twice goes on and never quits.
TEST_F(KeyboardWalkTest, EnterTwiceOnTheConsentAgrees) {
    LoadLauncher();
    ASSERT_TRUE(Run([] { return Privacy() && Privacy()->IsOpen(); }));
    Step(20, tick);
    // The first Enter just brings up the focus and must not press anything; the second one presses
    // the button it landed on.
    Key("Return");
    ASSERT_TRUE(FocusNavigation::FocusShown());
    EXPECT_EQ(FocusNavigation::Focused(), Privacy()->_BtnAgree.Get());
    Key("Return");
    ASSERT_TRUE(Run([&] { return Scene() == "main_menu"; })) << "stuck in " << Last();
}

TEST_F(KeyboardWalkTest, FromTheConsentThroughEveryMenuScreenToASubmittedHighscore) {
    StartService();
    const std::string url = "http://127.0.0.1:" + std::to_string(service.Port()) + "/highscores";
    // SetUp's listener points the Highscores lists at the dead port. This one is added later and
    // has to run after it for the service's address to stand. The address is captured by value,
    // because the listener is kept by the world.
    world->AddSceneLoadedListener([url](const std::string&) {
        World::Current().ForEachObject(
            [&](GameObject& o) {
                if (auto* list = o.GetComponent<Highscores>()) list->URL = url;
                if (auto* form = o.GetComponent<SendHighscores>()) form->URL = url;
            },
            true);
    });
    // Called without changes, so the heartbeat still goes to the dead port; the service is here
    // for the high scores alone.
    LoadLauncher();
    ASSERT_TRUE(Run([] { return Privacy() && Privacy()->IsOpen(); }));
    Step(20, tick);
    TabAndPress(Privacy()->_BtnAgree->Path());
    ASSERT_TRUE(Run([&] { return Scene() == "main_menu"; })) << "stuck in " << Last();
    Step(30, tick);

    const std::string main = "Canvas/Menu/Screens/Главное меню";
    // The screens over the main menu, and the scenes it leads to.
    // The screens over the main menu; the store opens on top of it.
    const std::vector<std::pair<std::string, std::string>> overMenu = {
        {"Options", "Canvas/Menu/Screens/Настройки"},
        {"Records", "Canvas/Menu/Screens/Рекорды"},
        {"Weapons", "Canvas/Weapon Store"},
    };
    // These screens open within the menu's scene, so the check is on what is shown: Escape must
    // both close the screen and leave the main menu visible.
    for (const auto& [button, screen] : overMenu) {
        SCOPED_TRACE(button);
        TabAndPress(main + "/" + button);
        EXPECT_TRUE(Settle([&] { return Shown(screen); })) << screen;
        Key("Escape");
        EXPECT_TRUE(Settle([&] { return !Shown(screen) && Shown(main); }));
    }
    for (const auto& [button, scene] :
         std::vector<std::pair<std::string, std::string>>{{"Rooms", "room_start"},
                                                          {"Barricade", "barricade_start"},
                                                          {"Crowd", "crowd_start"},
                                                          {"Rescue", "rescue_start"},
                                                          {"Training", "training_start"},
                                                          {"Clearing", "clearing_start"},
                                                          {"Help", "help"}}) {
        SCOPED_TRACE(button);
        // The path is resolved anew on each round, since coming back loads the menu again and its
        // former objects are gone.
        TabAndPress(main + "/" + button);
        ASSERT_TRUE(Settle([&] { return Scene() == scene; })) << "in " << Scene();
        Step(30, tick);
        Key("Escape");
        ASSERT_TRUE(Settle([&] { return Scene() == "main_menu"; })) << "in " << Scene();
        // Gives the freshly loaded menu half a second before the next Tab.
        Step(30, tick);
    }

    // A room run played with the keys: Ctrl fires, Enter starts each corridor, until the
    // last life is gone.
    TabAndPress(main + "/Rooms");
    // One pass holds the key for 15 frames and releases it for one, hence the 16. The bound of
    // 40000 frames is about eleven minutes of game time, so a run that never ends fails at the
    // assertion below.
    for (int f = 0; f < 40000 && Scene() != "main_menu"; f += 16) {
        // The run comes back to the start screen between corridors, where firing does nothing to
        // go on; the start button has to be pressed again.
        if (Scene() == "room_start" && Shown("Canvas/Start Screen/Start")) TabAndPress("Canvas/Start Screen/Start");
        Key("Left Ctrl", 15);
    }
    ASSERT_EQ(Scene(), "main_menu");
    ASSERT_TRUE(Settle([&] { return Shown("Canvas/Menu/Результат"); }));
    Step(30, tick);
    const auto* form = FindObjectOfType<SendHighscores>();
    ASSERT_NE(form, nullptr);
    // Enter on the name field opens it for typing, so the text sent next goes there; the following
    // Enter ends the typing before Tab moves on.
    TabAndPress(form->playerName->GetGameObject().Path());
    EventSystem::TextInput("Keys");
    Key("Return");
    TabAndPress(form->buttonSend->GetGameObject().Path());
    // Read from the service's database, so the test proves that the score arrived and not just
    // that the form was content.
    const auto rows = [this] {
        return service::DatabaseRows(dataDir / "service" / "service.sqlite", "SELECT name, scores FROM score");
    };
    // Sending takes an unknown number of frames, so the table is polled. The long message is put
    // together only when the wait fails.
    ASSERT_TRUE(Run([&] { return !rows().empty(); }))
        << "score " << Highscores::Scores() << " name '" << form->playerName->GetText() << "' error '"
        << (form->errorDisplay ? form->errorDisplay->text : "") << "' sending "
        << (form->screenSending && form->screenSending->ActiveInHierarchy()) << " focus "
        << (FocusNavigation::Focused() ? FocusNavigation::Focused()->Path() : "none") << " log " << [&] {
               std::string all;
               for (const LogMessage& m : log->Messages())
                   if (m.text.find("Send") != std::string::npos) all += m.text + "\n";
               return all;
           }();
    // A row comes as its columns joined by "|". The separator in the comparison makes the name
    // match in full; the score itself is left open.
    EXPECT_EQ(rows()[0].substr(0, 5), "Keys|");
}

TEST_F(KeyboardWalkTest, ThePublishersDialogIsReachedByTabAndClosedByEscape) {
    // With this launcher the host asks for the consent, so no form has to be answered on the way
    // to the menu.
    LoadLauncher(nlohmann::json::object(), "launcher_android");
    ASSERT_TRUE(Run([&] { return Scene() == "main_menu"; })) << "stuck in " << Last();
    Step(30, tick);
    TabAndPress("Canvas/Menu/Screens/Главное меню/Options");
    Step(30, tick);
    TabAndPress("Canvas/Menu/Screens/Настройки/Publisher/Logout");
    const auto open = [] {
        auto* dialog = FindObjectOfType<KorvelGame::DialogForm>();
        return dialog && dialog->IsOpen();
    };
    ASSERT_TRUE(Run(open, 60));
    Step(30, tick);
    Key("Escape");
    Step(30, tick);
    // Confirming would log out and leave the game, so a closed dialog with no request to quit
    // shows that Escape chose the other way.
    EXPECT_FALSE(open()) << "Escape is the dialog's cancel";
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_TRUE(Shown("Canvas/Menu/Screens/Настройки"));
}

TEST_F(StartupChainTest, TheAndroidHostAsksForConsentItselfAndLogsIn) {
    LoadLauncher(nlohmann::json::object(), "launcher_android");
    ASSERT_TRUE(Run([&] { return Scene() == "main_menu"; })) << "stuck in " << Last();
    // The desktop host's switches are off: no splash advertisement is asked for.
    EXPECT_EQ(Entered(), (Order{"ProcedureLaunch", "ProcedureInitResources", "ProcedurePreloadLaunchRes",
                                "ProcedurePrivacy", "ProcedureLogin", "ProcedureSplash", "ProcedureHealth",
                                "ProcedurePreload", "ProcedureChangeScene", "ProcedureFreeGame"}));
    // No button was pressed in this test: the consent found here came from the host's answer.
    Framework::Setting().Load();
    EXPECT_TRUE(Framework::Setting().GetBool("Setting.PrivacyAgree"));
}

TEST_F(StartupChainTest, AHostThatWantsItsAdsFirstShowsTheSplashAdBeforeTheLogin) {
    // Takes the place of the profile from SetUp, and has to do so before the launcher runs, since
    // the chain picks its path from what the host offers.
    HostProfile profile;
    profile.adSdkFirst = true;
    profile.ads = true;
    const auto host = DesktopHost::Install(profile);
    LoadLauncher(nlohmann::json::object(), "launcher_android");
    ASSERT_TRUE(Run([&] { return Scene() == "main_menu"; })) << "stuck in " << Last();
    EXPECT_EQ(Entered(), (Order{"ProcedureLaunch", "ProcedureInitResources", "ProcedurePreloadLaunchRes",
                                "ProcedurePrivacy", "ProcedureSplashAd", "ProcedureLogin", "ProcedureSplash",
                                "ProcedureHealth", "ProcedurePreload", "ProcedureChangeScene", "ProcedureFreeGame"}));
}

TEST_F(StartupChainTest, AHostThatNeverAnswersTheLoginHoldsTheChainOnlyForTheWait) {
    HostProfile profile;
    // Far longer than any wait in the test, so the answer to the login never arrives.
    profile.delays["Login"] = 100000.0f;
    DesktopHost::Install(profile);
    LoadLauncher(nlohmann::json::object(), "launcher_android");
    const int waitFrames = static_cast<int>(KorvelGame::ProcedureLogin::HostWaitSeconds * 60.0f);
    ASSERT_TRUE(Run([&] { return Last() == "ProcedureLogin"; }, 120));
    // A condition that is never true makes Run pass a fixed number of frames. It stops 60 frames
    // short of the limit: with a wait of 10 seconds that would be 540 of 600, and the chain must
    // still be at the login.
    Run([] { return false; }, waitFrames - 60);
    EXPECT_EQ(Last(), "ProcedureLogin");
    ASSERT_TRUE(Run([&] { return Scene() == "main_menu"; })) << "stuck in " << Last();
    // The warning says that the login gave no callback, which tells the timeout from a normal
    // answer.
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "登录没有回调"));
}

TEST_F(StartupChainTest, WithTheServiceTheSwitchesAreFetchedAndALostConnectionCoversThePausedGame) {
    StartService();
    const int port = service.Port();
    Framework::Setting().SetBool("Setting.PrivacyAgree", true);
    Framework::Setting().Save();
    constexpr int interval = 2;
    // The short interval of two seconds keeps the waits below small. HeartbeatVerifyURL is not
    // changed, so the verification has no listener even while the service is up.
    LoadLauncher({{"SwUrl", "http://127.0.0.1:" + std::to_string(port) + "/"}, {"HeartbeatCdTime", interval}});
    ASSERT_TRUE(Run([&] { return Scene() == "main_menu"; }, 1500)) << "stuck in " << Last();
    auto* switches = FindObjectOfType<KorvelGame::SwitchComponent>();
    ASSERT_NE(switches, nullptr);
    EXPECT_TRUE(switches->SwitchEnable());
    // Makes sure that a heartbeat has got through before the service is stopped, so the form that
    // follows is due to a lost connection.
    ASSERT_TRUE(Run([&] { return Heartbeats() >= 1; }, 300));

    service.Stop();
    // The next heartbeat and its verification fail within one interval.
    ASSERT_TRUE(Run([] { return Tips() != nullptr; }, (interval + 1) * 60));
    EXPECT_EQ(Time::timeScale, 0.0f) << "the game underneath is paused";
    EXPECT_EQ(Scene(), "main_menu");
    // timeScale is 0 here, so these frames also show that the form does not go away with the game
    // paused.
    Step(30);
    ASSERT_NE(Tips(), nullptr) << "no connection: the form stays";

    StartService(port);
    // Taken after the restart but before a retry is waited for. The same database is used, so the
    // rows from before the loss are included.
    const int before = Heartbeats();
    ASSERT_TRUE(Run([] { return Tips() == nullptr; }, 12 * 60)) << "the form retries until one heartbeat gets through";
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Scene(), "main_menu");
    // The heartbeat runs again.
    EXPECT_TRUE(Run([&] { return Heartbeats() >= before + 2; }, (interval + 1) * 60 + 60));
}

TEST_F(StartupChainTest, BrokenBuildRecordsEndTheChainWithAnErrorOnScreen) {
    LoadLauncher();
    // The closing brace is missing, so the text is not valid JSON. No frame has run since
    // LoadLauncher, so the chain never sees the good records.
    std::ofstream(dataDir / "Broken.json") << "{\"FirstGameSceneName\": 3";
    // The assignment frees the asset that LoadLauncher made, which is why the component is given
    // the new one right away, before the next frame.
    buildInfo = KorvelGame::TextAsset::Load("Broken", (dataDir / "Broken").string());
    KorvelGame::GameEntry::BuiltinData()->m_BuildInfoTextAsset = dynamic_cast<KorvelGame::TextAsset*>(buildInfo.get());
    // Two seconds in which the chain could go on if it did not stop at the error.
    Run([] { return false; }, 120);
    EXPECT_EQ(Entered(), Order{"ProcedureLaunch"});
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Build info cannot be read"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "启动失败: BuildInfo"));
    auto* dialog = FindObjectOfType<KorvelGame::DialogForm>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->m_TitleText->text, "启动失败");
}

TEST_F(StartupChainTest, TheAdTestSceneIsBehindFiveTapsOnTheVersionAndSendsOneRequestPerButton) {
    LoadLauncher(nlohmann::json::object(), "launcher_android");
    ASSERT_TRUE(Run([&] { return Scene() == "main_menu"; })) << "stuck in " << Last();
    auto* entry = FindObjectOfType<KorvelGame::HiddenSceneEntry>();
    ASSERT_NE(entry, nullptr);
    Button& version = *entry->GetComponent<Button>();
    for (int i = 0; i < 4; ++i) version.Press();
    // A frame is run after the fourth tap so that a change of scene, had one been asked for, would
    // show.
    Step();
    EXPECT_EQ(Scene(), "main_menu") << "four taps are not enough";
    version.Press();
    Step();
    ASSERT_EQ(Scene(), "ad_test");

    auto* test = FindObjectOfType<KorvelGame::UselessScene>();
    ASSERT_NE(test, nullptr);
    const auto host = DesktopHost::InstallProfile();  // a fresh record of the host's calls
    // The second argument of the native request follows the number of presses so far. Counting
    // from 0, presses 0 and 1 give false and true; the interstitial is press 2, so the next native
    // one is press 3 and gives true again.
    test->OnBtnNativeAdShowClick();
    test->OnBtnNativeAdShowClick();
    test->OnBtnInterstitialAdShowClick();
    test->OnBtnNativeAdShowClick();
    test->OnBtnBannerAdHideClick();
    std::vector<std::string> calls;
    // Flattens each call to the method and its arguments with spaces between, so one comparison
    // covers names, values and order.
    for (const auto& call : host->Calls()) {
        std::string line = call.method;
        for (const auto& arg : call.args) line += " " + arg;
        calls.push_back(line);
    }
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ShowNativeAd false false", "ShowNativeAd false true",
                                        "ShowInterstitialAd false", "ShowNativeAd false true", "HideBannerAd true"}))
        << "the interstitial press shifts the banner pattern by one";

    // The desktop host shows each advertisement as a stand-in with a close button; hiding the
    // banner leaves the native advertisement up.
    Step();
    const std::string card = "Host Advertisement/Card";
    EXPECT_TRUE(FindByPath(card) && FindByPath(card)->ActiveInHierarchy()) << "the native advertisement is up";
    test->OnBtnNativeAdHideClick();
    Step();
    // The card is removed from the scene, not just switched off, so the lookup by path finds
    // nothing.
    EXPECT_EQ(FindByPath(card), nullptr) << "hiding the native advertisement takes it down";

    // The rewarded video is watched when the player closes it, and the host reports the reward.
    test->OnBtnRewardAdShowClick();
    Step();
    GameObject* video = FindByPath("Host Advertisement/Full");
    ASSERT_TRUE(video && video->ActiveInHierarchy());
    EXPECT_EQ(FindByPath("Host Advertisement/Full/Frame/Kind")->GetComponent<Text>()->text, "Видео за награду");
    Step(30);
    // Written as one expression so that a missing dialog and a closed one both pass.
    EXPECT_EQ(FindObjectOfType<KorvelGame::DialogForm>() && FindObjectOfType<KorvelGame::DialogForm>()->IsOpen(), false)
        << "no reward before the video is closed";
    Press(Ref<GameObject>(FindByPath("Host Advertisement/Full/Frame/Close")));
    // The reward goes through the host and back before the dialog opens, so up to a second of
    // frames is allowed.
    ASSERT_TRUE(Run(
        [] {
            auto* dialog = FindObjectOfType<KorvelGame::DialogForm>();
            return dialog && dialog->IsOpen();
        },
        60));
    EXPECT_EQ(FindByPath("Host Advertisement"), nullptr);
    auto* dialog = FindObjectOfType<KorvelGame::DialogForm>();
    EXPECT_EQ(dialog->m_TitleText->text, "获得激励奖励");
    EXPECT_EQ(dialog->m_MessageText->text, "激励奖励【Korvel888】获取成功！");
    EXPECT_EQ(dialog->m_ConfirmTexts[0]->text, "好的");
}

TEST_F(StartupChainTest, TheOptionsCarryThePublisherLinksTheHostOffersAndTheLogoutAsks) {
    LoadLauncher(nlohmann::json::object(), "launcher_android");
    ASSERT_TRUE(Run([&] { return Scene() == "main_menu"; })) << "stuck in " << Last();
    const std::string options = "Canvas/Menu/Screens/Настройки";
    Step(2);
    FindByPath("Canvas/Menu/Screens/Главное меню/Options")->GetComponent<Button>()->Press();
    Step();
    const std::string links = options + "/Publisher/";
    // A link that is missing and one that is hidden both count as not shown.
    const auto shown = [&](const std::string& name) {
        GameObject* link = FindByPath(links + name);
        return link && link->ActiveInHierarchy();
    };
    // An Android build whose host offers no "more games".
    for (const char* name : {"Privacy", "Sdk", "Personal", "Contact", "Logout"}) EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown("More"));
    EXPECT_FALSE(shown("Mini Privacy")) << "the mini-game link stays off on Android";

    // Installed after the menu is up, so calls made during the start do not mix with those of the
    // four links.
    const auto host = DesktopHost::InstallProfile();  // a fresh record of the host's calls
    for (const char* name : {"Privacy", "Sdk", "Personal", "Contact"})
        FindByPath(links + name)->GetComponent<Button>()->Press();
    std::vector<std::string> calls;
    for (const auto& call : host->Calls()) {
        std::string line = call.method;
        for (const auto& arg : call.args) line += " " + arg;
        calls.push_back(line);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"PrivacyPolicy privacy false", "PrivacyPolicy sdk false",
                                               "PrivacyPolicy personal false", "ShowContact"}));

    FindByPath(links + "Logout")->GetComponent<Button>()->Press();
    ASSERT_TRUE(Run(
        [] {
            auto* dialog = FindObjectOfType<KorvelGame::DialogForm>();
            return dialog && dialog->IsOpen();
        },
        60));
    // The form may be released once closed: hold it by a reference that notices.
    const Ref<KorvelGame::DialogForm> dialog(FindObjectOfType<KorvelGame::DialogForm>());
    EXPECT_EQ(dialog->m_MessageText->text, "注销账号将退出游戏，清理游戏数据，确定继续？");
    // Looked up below this dialog, so the button belongs to the form that was just opened.
    Transform* cancel = dialog->GetGameObject().GetTransform().Find("Panel/Mode2/Cancel");
    ASSERT_NE(cancel, nullptr);
    cancel->GetGameObject().GetComponent<Button>()->Press();
    Step(30);
    // The reference turns false when the form is released, and that counts as closed too.
    EXPECT_TRUE(!dialog || !dialog->IsOpen());
    EXPECT_FALSE(Application::QuitRequested()) << "cancelling the logout keeps the game running";
    EXPECT_EQ(Scene(), "main_menu");
}

TEST_F(StartupChainTest, TheTrainingScreensAskForANativeAdvertisementAsTheyOpen) {
    LoadLauncher(nlohmann::json::object(), "launcher_android");
    ASSERT_TRUE(Run([&] { return Scene() == "main_menu"; })) << "stuck in " << Last();
    Run([] { return false; }, 90);  // past the menu's own request
    const auto host = DesktopHost::InstallProfile();
    FindByPath("Canvas/Menu/Screens/Главное меню/Training")->GetComponent<Button>()->Press();
    ASSERT_TRUE(Run([&] { return Scene() == "training_start"; }));
    Step(2);
    std::vector<std::string> natives;
    // Other calls may come in between, so only the native requests are picked out. The expected
    // list holds one entry: a second request would fail the test.
    for (const auto& call : host->Calls())
        if (call.method == "ShowNativeAd") natives.push_back(call.args[0] + " " + call.args[1]);
    EXPECT_EQ(natives, (std::vector<std::string>{"true true"}));
    EXPECT_TRUE(FindByPath("Host Advertisement/Card")) << "the desktop host shows it";

    // The fight takes it down again.
    FindByPath("Canvas/Setup/Start")->GetComponent<Button>()->Press();
    ASSERT_TRUE(Run([&] { return Scene() == "training"; }));
    Step(2);
    EXPECT_EQ(FindByPath("Host Advertisement/Card"), nullptr);
    // Being the last call, it also shows that nothing asked for another advertisement after the
    // card was hidden.
    EXPECT_EQ(host->Calls().back().method, "HideNativeAd");
}

TEST_F(StartupChainTest, TheRewardButtonOfTheAdTestCarriesTheVideoIconTheBuildSwitchesOn) {
    LoadLauncher(nlohmann::json::object(), "launcher_android");
    // Read before the first frame, so the setting is on before the chain has run at all.
    ASSERT_TRUE(FindObjectOfType<KorvelGame::AdComponent>()->m_RewardIconEnable);
    ASSERT_TRUE(Run([&] { return Scene() == "main_menu"; })) << "stuck in " << Last();
    Button& version = *FindObjectOfType<KorvelGame::HiddenSceneEntry>()->GetComponent<Button>();
    // Five presses in a row, with no frame between them, are enough to open the scene.
    for (int i = 0; i < 5; ++i) version.Press();
    ASSERT_TRUE(Run([&] { return Scene() == "ad_test"; }));
    Step();
    GameObject* icon = FindByPath("Canvas/RewardShow/Video");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->ActiveInHierarchy());
    EXPECT_EQ(FindByPath("Canvas/NativeShow/Video"), nullptr) << "only the rewarded video carries it";
}

}  // namespace
}  // namespace dh::test
