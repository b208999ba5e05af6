/*
 * Loads the shipped start screens, cut down to the parts under test, and checks what they read
 * from the preferences, write back and show. With no run active the screen loads one from the
 * preferences or begins a new one; with a run of its mode active it saves that run instead, so the
 * state set before LoadStartScreen decides which path a test takes. Run figures, health and money
 * are shared statics that outlive a scene, and loops over cases therefore reset them. Restart
 * drops the preferences held in memory, so what is read afterwards comes from disk.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "modes/SettingsStartGame.h"
#include "modes/ZombieBarricade.h"
#include "modes/ZombiesInRoom.h"
#include "modes/decoration/BackgroundRandom.h"
#include "modes/decoration/SpriteRoomInfo.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "player/PlayerSkinSwitcher.h"
#include "run/PlayerPrefsFile.h"
#include "screens/StoreWeapons.h"
#include "screens/menus/ScreenMenu.h"
#include "tests/modes/RunDoubles.h"
#include "tests/modes/RunModesFixture.h"

namespace dh::test {
namespace {

using Run = SettingsStartGame;

// The store double in place of the shipped weapon store: it sells nothing and tells what it was asked.
nlohmann::json StoreDouble() {
    // The idStore makes the balance key "room.money". The show button lies in the start screen and
    // the close button in the double itself, so both paths depend on the object names staying as
    // they are.
    return nlohmann::json::parse(R"({"name": "Store Double",
        "components": [{"type": "RectTransform"},
                       {"type": "FakeWeaponStore", "idStore": "room.", "selectedMain": "ak", "selectedBackup": "pm",
                        "buttonShow": "Canvas/Start Screen/Store", "buttonClose": "Canvas/Store Double/Close"}],
        "children": [{"name": "Close", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})");
}

// The start screen's own parts: the interface and the run's screen.
bool StartScreenPart(const std::string& type) {
    // A list of what to keep, so a component type newly added to the shipped scene is dropped
    // until it is named here.
    static const std::set<std::string> parts = {"RectTransform",    "Image", "Text", "Button", "SimpleLocalisation",
                                                "SettingsStartGame"};
    return parts.count(type) != 0;
}

// Leaves out of `object` what the start screen does without: the other screens' components (the
// lives store, the back key) and button actions aimed outside the start screen.
void KeepRunParts(nlohmann::json& object) {
    nlohmann::json& components = object["components"];
    // Erasing returns the next element, so the iterator advances only in the branch that keeps the
    // component.
    for (auto c = components.begin(); c != components.end();)
        if (!StartScreenPart(c->value("type", ""))) c = components.erase(c);
        else {
            if (c->contains("onClick")) {
                nlohmann::json& calls = (*c)["onClick"];
                // Searching backwards from position 0 tests for a prefix. A call without a target
                // reads as an empty string, does not match and is dropped too.
                for (auto call = calls.begin(); call != calls.end();)
                    if (call->value("target", "").rfind("Canvas/Start Screen", 0) != 0) call = calls.erase(call);
                    else ++call;
            }
            ++c;
        }
    if (object.contains("children"))
        for (nlohmann::json& child : object["children"]) KeepRunParts(child);
}

class StartScreenTest : public RunModesFixture {
protected:
    void SetUp() override {
        RunModesFixture::SetUp();
        // Starting a new run has to clear this entry; the first-visit test checks that the list
        // ends up empty.
        SpriteRoomInfo::Objects().assign(1, SpriteRoomInfo{});  // a room remembered from before
        // Must be read before the path is replaced below: LoadStartScreen finds the shipped scenes
        // through it, and TearDown puts it back.
        shippedAssets = Application::AssetsPath();
        // The scenes the screen's buttons load, so the loads can be seen to happen.
        Application::SetAssetsPath(dataDir.string());
        std::filesystem::create_directories(dataDir / "scenes");
        for (const char* name : {"room_level", "main_menu"})
            std::ofstream(dataDir / "scenes" / (std::string(name) + ".json")) << R"({"objects": []})";
        // Records every scene load in order, the start screen's own load included, so the expected
        // lists begin with "room_start".
        world->AddSceneLoadedListener([this](const std::string& name) { loadedScenes.push_back(name); });
    }

    void TearDown() override {
        Application::SetAssetsPath(shippedAssets);
        RunModesFixture::TearDown();
    }

    // Loads the shipped start screen of `scene` with the run layer's parts, `edit` applied to its
    // SettingsStartGame data, and the store double beside it when `withStore`.
    void LoadStartScreen(const std::function<void(nlohmann::json&)>& edit = {}, const std::string& scene = "room_start",
                         bool withStore = true) {
        const std::string file = shippedAssets + "/scenes/" + scene + ".json";
        const JsonFile shipped = JsonFile::Read(file);
        // A failed ASSERT returns from this helper only; the calling test carries on, so the first
        // failure reported is the one to look at.
        ASSERT_TRUE(shipped.Ok()) << shipped.Error();
        nlohmann::json canvas;
        for (const nlohmann::json& root : shipped.Root()["objects"])
            if (root["name"] == "Canvas") canvas = root;
        nlohmann::json startScreen;
        for (const nlohmann::json& child : canvas["children"])
            if (child["name"] == "Start Screen") startScreen = child;
        ASSERT_FALSE(startScreen.is_null()) << file;
        // Pruning comes before the edit, and both work on the JSON, so the components are created
        // with the changed settings already in place.
        KeepRunParts(startScreen);
        for (nlohmann::json& component : startScreen["components"])
            if (component["type"] == "SettingsStartGame" && edit) edit(component);
        // The start screen becomes the canvas's only shipped child, and the canvas keeps its name,
        // because the paths in the data begin with "Canvas/".
        canvas["children"] = nlohmann::json::array({startScreen});
        if (withStore) canvas["children"].push_back(StoreDouble());
        ASSERT_TRUE(world->LoadSceneFromJson(scene, nlohmann::json{{"objects", {canvas}}}, file));
        screen = FindObjectOfType<SettingsStartGame>(true);
        store = FindObjectOfType<FakeWeaponStore>(true);
        ASSERT_NE(screen, nullptr);
    }

    GameObject& Child(const std::string& name) const {
        // Looks at direct children only and throws on an unknown name, so a renamed object fails
        // the test with its name instead of through a null pointer.
        for (const auto& child : screen->GetGameObject().Children())
            if (child->Name() == name) return *child;
        throw std::runtime_error("no child " + name);
    }
    std::string TextOf(const std::string& name) const { return Child(name).GetComponent<Text>()->text; }
    bool Shown(const std::string& name) const { return Child(name).ActiveSelf(); }

    std::string shippedAssets;
    SettingsStartGame* screen = nullptr;
    FakeWeaponStore* store = nullptr;
    std::vector<std::string> loadedScenes;
};

TEST_F(StartScreenTest, FirstVisitStartsANewRun) {
    Application::SetVersion("1.2");
    LoadStartScreen();
    EXPECT_EQ(Run::GameMode(), "room");
    EXPECT_EQ(Run::IdFormHigscores(), "room");
    EXPECT_EQ(Run::NumLives(), 3);
    EXPECT_EQ(Run::CurrentCorridor(), 0);
    EXPECT_EQ(Run::StartLoadedCorridor(), 0);
    EXPECT_EQ(Run::Scores(), 0);
    EXPECT_EQ(ZombieBarricade::CurrentHealth(), 100.0f);
    EXPECT_EQ(BackgroundRandom::Corridor(), 1);  // never below 1
    EXPECT_TRUE(SpriteRoomInfo::Objects().empty());
    EXPECT_EQ(Player::CurrentHealth(), 0);
    // No particular skin is expected for a new run, just one from 0 to 3.
    EXPECT_GE(PlayerSkinSwitcher::Current(), 0);
    EXPECT_LE(PlayerSkinSwitcher::Current(), 3);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "version:"));

    EXPECT_EQ(TextOf("Lives"), "3");
    EXPECT_EQ(TextOf("Money"), "$0");
    EXPECT_EQ(TextOf("Level"), "0");
    EXPECT_EQ(TextOf("Scores"), "0");
    EXPECT_EQ(TextOf("Best"), "0");
    EXPECT_EQ(TextOf("Health"), "");  // full health shows nothing
    EXPECT_EQ(TextOf("Zombies"), "");
    EXPECT_TRUE(Shown("Life 1") && Shown("Life 2") && Shown("Life 3"));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "selectedMain:ak"));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "selectedBackup:pm"));
    EXPECT_EQ(store->iconsShown,
              (std::vector<std::pair<std::string, std::string>>{{"ak", "Main Weapon"}, {"pm", "Backup Weapon"}}));
    EXPECT_FALSE(Shown("Status"));  // nothing was written, so no save status

    Step();
    // KeepRunParts removes any ScreenMenu from the scene data, so the one found here was added
    // while the screen was running.
    const auto* switcher = screen->GetComponent<ScreenMenu>();
    ASSERT_NE(switcher, nullptr);
    EXPECT_TRUE(switcher->IsActive());
}

TEST_F(StartScreenTest, SavedRunLoadsWithItsLimits) {
    // Above the limit on purpose: 9 saved lives must load as 3.
    PlayerPrefsFile::SetInt("room_numOfLives", 9);
    PlayerPrefsFile::SetInt("room_idGameLevel", 5);
    PlayerPrefsFile::SetInt("room_scores", 77);
    PlayerPrefsFile::SetInt("room_kills", 12);
    PlayerPrefsFile::SetInt("room_allMoney", 300);
    PlayerPrefsFile::SetInt("room_scoresBest", 90);
    PlayerPrefsFile::SetInt("room_currentHealth", 40);
    PlayerPrefsFile::SetFloat("room_barricadeHealth", 37.5f);
    PlayerPrefsFile::SetString("room_numZombies", "3,4");
    PlayerPrefsFile::SetInt("room_playerSkin", 2);
    PlayerPrefsFile::SetString("room_version", "1.1");
    // The dot marks the store's own key, apart from the run's keys, which begin with "room_".
    PlayerPrefsFile::SetInt("room.money", 5000);
    // Saving and restarting makes the load below depend on what the file holds, not on values
    // still in memory.
    ASSERT_TRUE(PlayerPrefsFile::Save());
    Restart();

    LoadStartScreen();
    EXPECT_EQ(Run::NumLives(), 3);
    EXPECT_EQ(Run::CurrentCorridor(), 5);
    EXPECT_EQ(Run::StartLoadedCorridor(), 5);
    EXPECT_EQ(Run::Scores(), 77);
    EXPECT_EQ(Run::Kills(), 12);
    EXPECT_EQ(Run::AllMoney(), 300);
    EXPECT_EQ(Run::ScoresBest(), 90);
    EXPECT_EQ(Player::CurrentHealth(), 40);
    EXPECT_EQ(PlayerSkinSwitcher::Current(), 2);
    EXPECT_EQ(ZombieBarricade::CurrentHealth(), 37.5f);
    EXPECT_EQ(ZombiesInRoom::currentNum(), "3,4");
    EXPECT_EQ(BackgroundRandom::Corridor(), 5);
    EXPECT_EQ(StoreWeapons::Money(), 5000);
    EXPECT_EQ(TextOf("Health"), "40");
    EXPECT_EQ(TextOf("Zombies"), "3,4");
    EXPECT_EQ(TextOf("Level"), "5");
    EXPECT_EQ(screen->currentGameLevel, 5);
    EXPECT_EQ(TextOf("Money"), "$5000");
}

TEST_F(StartScreenTest, SaveOfAnUnlistedVersionCapsTheBalanceAndDropsTheScore) {
    struct Case {
        const char* history;
        bool old;
    };
    Application::SetVersion("1.2");
    // With "1.1" listed and 1.2 running, "0.9" matches neither and is old: 5000 is cut to 1200 and
    // the score of 77 becomes 0. An empty history does not count as old.
    for (const Case c : {Case{"0.9", true}, Case{"1.0;1.1", false}, Case{"1.0;1.2", false}, Case{"", false}}) {
        SCOPED_TRACE(c.history);
        Restart();
        // Clears the run the previous case left behind; a run still active would be saved instead
        // of loaded. The money is zeroed for the same reason, so that 5000 can only come from the
        // preferences.
        WorldState<RunProgress>() = {};
        StoreWeapons::Money(0);
        PlayerPrefsFile::SetString("room_version", c.history);
        PlayerPrefsFile::SetInt("room_scores", 77);
        PlayerPrefsFile::SetInt("room.money", 5000);
        LoadStartScreen([](nlohmann::json& settings) { settings["versions"] = {"1.1"}; });
        EXPECT_EQ(StoreWeapons::Money(), c.old ? 1200 : 5000);
        EXPECT_EQ(PlayerPrefsFile::GetInt("room.money"), c.old ? 1200 : 5000);
        EXPECT_EQ(Run::Scores(), c.old ? 0 : 77);
    }
}

TEST_F(StartScreenTest, VersionCheck) {
    struct Case {
        std::vector<std::string> versions;
        const char* fileVersion;
        bool old;
    };
    Application::SetVersion("1.2");
    LoadStartScreen();
    // A history is old when neither the list nor the running version 1.2 matches it: "1.0;1.1" is
    // old against "0.9" but not against "1.1". An empty list or an empty history makes nothing
    // old, and a match with the second listed version is enough.
    const Case cases[] = {
        {{"1.1"}, "1.0;1.1", false}, {{}, "1.0;1.1", false},      {{"0.9"}, "1.0;1.1", true},     {{"0.9"}, "", false},
        {{"0.9"}, "1.2", false},     {{"0.9"}, "1.0;1.2", false}, {{"0.8", "1.0"}, "1.0", false},
    };
    for (const Case& c : cases) {
        screen->versions = c.versions;
        EXPECT_EQ(screen->VersionIsOld(c.fileVersion), c.old) << c.fileVersion;
    }
}

TEST_F(StartScreenTest, LifeIconsFollowTheLives) {
    struct Case {
        int lives;
        int shown;
        bool red;
    };
    // The last remaining life turns red. Zero saved lives stay zero and are not replaced by the 3
    // of a new run.
    for (const Case c : {Case{1, 1, true}, Case{2, 2, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.lives);
        Restart();
        WorldState<RunProgress>() = {};
        PlayerPrefsFile::SetInt("room_numOfLives", c.lives);
        LoadStartScreen();
        EXPECT_EQ(Shown("Life 1"), c.shown >= 1);
        EXPECT_EQ(Shown("Life 2"), c.shown >= 2);
        EXPECT_FALSE(Shown("Life 3"));
        const Color expected = c.red ? Color{0.8f, 0.0f, 0.0f, 1.0f} : Color::White();
        EXPECT_EQ(Child("Life 1").GetComponent<Image>()->color, expected);
    }
}

TEST_F(StartScreenTest, BackupIconOnlyForADifferentBackupWeapon) {
    struct Case {
        const char* main;
        const char* backup;
        bool shown;
    };
    for (const Case c : {Case{"ak", "pm", true}, Case{"ak", "ak", false}, Case{"ak", "", false}}) {
        SCOPED_TRACE(c.backup);
        LoadStartScreen();
        store->selectedMain = c.main;
        store->selectedBackup = c.backup;
        store->iconsShown.clear();
        // Switching the component off and on makes it show its figures again, so it picks up the
        // weapons just set without another scene load, which would bring back the double's own
        // selection.
        screen->SetEnabled(false);
        screen->SetEnabled(true);  // shown again
        EXPECT_EQ(Shown("Backup Weapon"), c.shown);
        // The main weapon's icon is requested in every case, so the count is 1 without a backup
        // icon and 2 with it.
        EXPECT_EQ(store->iconsShown.size(), c.shown ? 2u : 1u);
    }
}

class ReturningStartScreenTest : public StartScreenTest {
protected:
    // The run of mode "room" is active: the screen is visited again after a level.
    void ActiveRun() {
        Run::GameMode() = "room";
        Run::NumLives() = 2;
        Run::CurrentCorridor() = 6;
        Run::Scores() = 55;
        Run::ScoresBest() = 60;
        Run::Kills() = 21;
        Run::AllMoney() = 400;
        Run::MarkStartTime() = 30;
        // The fraction is there to be dropped: the saved play time counts 100 whole seconds.
        Time::unscaledTime = 100.5f;
        Player::CurrentHealth() = 35;
        PlayerSkinSwitcher::Current() = 1;
        ZombieBarricade::CurrentHealth() = 42.5f;
        ZombiesInRoom::setCurrentNum("2,0");
    }
};

TEST_F(ReturningStartScreenTest, ReturnWritesTheRunAndShowsTheSavedMark) {
    Application::SetVersion("1.2");
    ActiveRun();
    PlayerPrefsFile::SetInt("room_timeLives", 10);
    PlayerPrefsFile::SetString("room_version", "1.0");
    LoadStartScreen();

    Restart();  // read back what reached the disk
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_idGameLevel"), 6);
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_numOfLives"), 2);
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_currentHealth"), 35);
    EXPECT_EQ(PlayerPrefsFile::GetFloat("room_barricadeHealth"), 42.5f);
    EXPECT_EQ(PlayerPrefsFile::GetString("room_numZombies"), "2,0");
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_kills"), 21);
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_timeLives"), 80);  // 10 + 100 - 30
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_scores"), 55);
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_scoresBest"), 60);
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_allMoney"), 400);
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_playerSkin"), 1);
    // The running version is appended to the history after a semicolon.
    EXPECT_EQ(PlayerPrefsFile::GetString("room_version"), "1.0;1.2");
    EXPECT_EQ(Run::NumLives(), 2);  // the run was not loaded again

    Text* status = screen->statusSaved.Get();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(screen->saved);
    EXPECT_TRUE(Shown("Status"));
    EXPECT_EQ(status->text, "Saving");
    // Taken while the text still reads "Saving", because the mark that follows doubles the size.
    const auto shippedSize = status->fontSize;
    Step(30);  // 0.6 s
    EXPECT_EQ(status->text, "✓");
    EXPECT_EQ(status->fontSize, 2 * shippedSize);  // the mark stands out
    Step(50);                                      // 1.6 s
    EXPECT_TRUE(Shown("Status"));
    Step(30);  // 2.2 s
    EXPECT_FALSE(Shown("Status"));
}

TEST_F(ReturningStartScreenTest, VersionHistoryGrowsOnlyByNewVersions) {
    struct Case {
        const char* history;
        const char* written;
    };
    Application::SetVersion("1.2");
    for (const Case c : {Case{"", "1.2"}, Case{"1.0", "1.0;1.2"}, Case{"1.0;1.2", "1.0;1.2"}}) {
        SCOPED_TRACE(c.history);
        Restart();
        ActiveRun();
        // An empty history means the key is not set at all, as in a save that never recorded a
        // version.
        if (*c.history) PlayerPrefsFile::SetString("room_version", c.history);
        LoadStartScreen();
        EXPECT_EQ(PlayerPrefsFile::GetString("room_version"), c.written);
    }
}

TEST_F(ReturningStartScreenTest, FailedSaveLeavesTheErrorShowing) {
    ActiveRun();
    // A directory with something in it stands at the path of the save's temporary file, so the
    // file cannot be opened for writing and a plain remove cannot clear the way.
    std::filesystem::create_directories(dataDir / "cache.vp.tmp" / "blocked");
    LoadStartScreen();
    EXPECT_FALSE(screen->saved);
    const auto shippedSize = screen->statusSaved->fontSize;
    Step(30);
    EXPECT_EQ(screen->statusSaved->text, "Error 1486: Could not execute writing a file to your device");
    EXPECT_EQ(screen->statusSaved->fontSize, shippedSize);
    // Well past the 2.2 s after which a successful save's status is gone, so the error is shown to
    // stay.
    Step(200);
    EXPECT_TRUE(Shown("Status"));
    EXPECT_EQ(screen->statusSaved->text, "Error 1486: Could not execute writing a file to your device");
}

TEST_F(ReturningStartScreenTest, StartButtonStampsCountsSavesAndLoadsTheLevel) {
    ActiveRun();
    LoadStartScreen();
    // Moved on after loading, so the stamp of 250 must come from the button press, with the
    // fraction cut off.
    Time::unscaledTime = 250.7f;
    Child("Start").GetComponent<Button>()->Press();
    EXPECT_EQ(Run::MarkStartTime(), 250);
    // The start counter survives this only if the button wrote the file itself.
    Restart();
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_countStart"), 1);
    // The scene change takes effect in the next frame, not during the press.
    Step();
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"room_start", "room_level"}));
    EXPECT_EQ(Run::GameMode(), "room");
}

TEST_F(ReturningStartScreenTest, MainMenuButtonLeavesTheRunInTheSave) {
    ActiveRun();
    Player::IdLastWeapon() = "ak";
    LoadStartScreen();
    Child("Main Menu").GetComponent<Button>()->Press();
    // The run ends at the press itself, before the next frame swaps the scenes.
    EXPECT_EQ(Run::GameMode(), Run::NONE);
    EXPECT_EQ(Player::CurrentHealth(), 0);
    Step();
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"room_start", "main_menu"}));
    // The screen went with the old scene and saved on its way out.
    EXPECT_EQ(Player::IdLastWeapon(), "");  // the weapons of the last level are forgotten
    Restart();
    // The mode and health in memory are already cleared, yet the save must still hold the run's 2
    // lives.
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_numOfLives"), 2);
}

TEST_F(ReturningStartScreenTest, MainMenuWithAScreenOpensThatScreenNext) {
    ActiveRun();
    LoadStartScreen();
    GameObject* highscores = GameObject::Create("Highscores");
    const TypeInfo* type = TypeRegistry::Instance().Find("SettingsStartGame");
    // Calling by name through the type registry checks that both forms of ExitMainMenu are
    // registered, the one taking a screen and the one without.
    ASSERT_TRUE(type->Call(*screen, "ExitMainMenu", MethodArg(static_cast<Object*>(highscores))));
    EXPECT_EQ(ScreenMenu::ScreenNameDefault(), "Highscores");
    EXPECT_EQ(Run::GameMode(), Run::NONE);
    // Undoes the first exit, so the checks after the second call cannot pass on values left over
    // from it.
    ScreenMenu::ScreenNameDefault().clear();
    Run::GameMode() = "room";
    ASSERT_TRUE(type->Call(*screen, "ExitMainMenu"));  // without a screen: the plain exit
    EXPECT_EQ(ScreenMenu::ScreenNameDefault(), "");
    EXPECT_EQ(Run::GameMode(), Run::NONE);
}

TEST_F(StartScreenTest, StoreButtonsSwapTheStoreAndTheStartScreen) {
    LoadStartScreen([](nlohmann::json& settings) { settings["weaponBayed"] = true; });
    Step();
    // The weaponBayed setting leads to exactly one purchase request to the store.
    EXPECT_EQ(store->buyAlls, 1);
    GameObject& start = screen->GetGameObject();
    store->buttonShow->Press();
    EXPECT_FALSE(start.ActiveSelf());
    store->buttonClose->Press();
    EXPECT_TRUE(start.ActiveSelf());
    EXPECT_NE(screen->GetComponent<ScreenMenu>(), nullptr);
}

TEST_F(StartScreenTest, MissingStoreIsReportedAndTheRunStillLoads) {
    // Without the double there is no store to find, so `store` must not be used in this test.
    LoadStartScreen({}, "room_start", false);
    EXPECT_TRUE(
        log->Contains(LogLevel::Warning, "SettingsStartGame: no weapon store in the scene Canvas/Start Screen"));
    EXPECT_EQ(Run::GameMode(), "room");
    EXPECT_EQ(Run::NumLives(), 3);
}

TEST_F(StartScreenTest, TheBarricadesStartScreenShowsTheSavedWallWholeNumbered) {
    struct Case {
        const char* saved;
        float health;
        const char* shown;
    };
    // A damaged line reads as a whole wall.
    for (const Case c : {Case{"", 100.0f, "100"}, Case{"37.5", 37.5f, "37"}, Case{"3x", 100.0f, "100"}}) {
        SCOPED_TRACE(c.saved);
        Restart();
        WorldState<RunProgress>() = {};
        // Written as text, not with SetFloat, so that a value that is no number can be stored as
        // well.
        if (*c.saved) PlayerPrefsFile::SetString("barricade_barricadeHealth", c.saved);
        LoadStartScreen({}, "barricade_start");
        EXPECT_EQ(Run::GameMode(), "barricade");
        EXPECT_EQ(ZombieBarricade::CurrentHealth(), c.health);
        EXPECT_EQ(TextOf("Barricade"), c.shown);
    }
}

}  // namespace
}  // namespace dh::test
