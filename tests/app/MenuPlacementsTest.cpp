/*
 * Drives the shipped menu, start, store, range and room scenes with button presses, key events and
 * stepped frames, then checks the objects, texts and global state that result. The fixture listens
 * for scene loads and writes the service's addresses into highscore lists and version checks.
 * Those addresses are computed from the service's port at load time, so a test that needs answers
 * starts the service before its first Load. Money and a saved run are stored before the first Load
 * in the same way. From there a test moves between scenes by pressing a button and stepping until
 * the wanted scene's name is the active one.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modes/SettingsStartGame.h"
#include "modes/decoration/BackgroundMoveSky.h"
#include "modes/decoration/SpriteCorridor.h"
#include "online/Highscores.h"
#include "online/ScreenNewVersion.h"
#include "online/UrlOpener.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "player/CameraGame.h"
#include "player/Player.h"
#include "run/PlayerPrefsFile.h"
#include "screens/StoreWeapons.h"
#include "screens/WeaponElementList.h"
#include "tests/app/GameFixture.h"
#include "tests/support/ServiceProcess.h"
#include "tests/support/ServiceRequests.h"
#include "weapons/WeaponHands.h"

namespace dh::test {
namespace {

// Paths are looked up with this text as it stands, so the last segment has to match the scene
// object's name, Cyrillic letters included.
constexpr const char* menuScreen = "Canvas/Menu/Screens/Главное меню";

// The shipped menu and start screens, their highscore lists and version check pointed at a local service.
class MenuPlacementsTest : public GameFixture {
protected:
    // An opener set by a test captures a vector local to that test by reference, so it is dropped
    // here before anything could call it after the test body has returned. The base runs last,
    // mirroring SetUp, where it runs first.
    void TearDown() override {
        UrlOpener::SetOpener(nullptr);
        service.Stop();
        GameFixture::TearDown();
    }
    // Port 0 lets the system pick a free port, which Url then reads back through service.Port().
    // Data and log go under the test's own dataDir. The game info path is relative, so it depends
    // on the working directory.
    void StartService() {
        const std::vector<std::string> args = {"--port",        "0",
                                               "--data-dir",    (dataDir / "service").string(),
                                               "--game-info",   "tools/service/game-info.json",
                                               "--admin-routes"};
        ASSERT_TRUE(service.Start(args, (dataDir / "service.log").string())) << service.Failure();
    }
    void SetUp() override {
        GameFixture::SetUp();
        // Every scene's lists and version check ask the test's service, pointed at it before they first
        // run; without one they ask the discard port, whatever runs on this machine.
        world->AddSceneLoadedListener([this](const std::string&) {
            // This runs at every scene load, so coming back to the menu points its new objects at
            // the service again. The two checks are independent: an object may carry either
            // component, both or neither.
            World::Current().ForEachObject(
                [&](GameObject& o) {
                    if (auto* list = o.GetComponent<Highscores>()) list->URL = Url("highscores");
                    if (auto* check = o.GetComponent<ScreenNewVersion>()) check->URL = Url("version");
                },
                true);
        });
    }
    // Port() is 0 while no service runs, and the condition then puts 9 in its place. With the
    // service on port 41234, "highscores" gives an address ending in :41234/highscores; without
    // it, one ending in :9/highscores.
    std::string Url(const std::string& route) const {
        return "http://127.0.0.1:" + std::to_string(service.Port() ? service.Port() : 9) + "/" + route;
    }
    HttpResult Post(const std::string& route, const HttpFormFields& fields) const {
        return PostAndWait(Url(route), fields);
    }
    // The reply is compared as a whole, so any other answer of the service fails the test at the
    // submission instead of later at a missing row.
    void Submit(const std::string& name, int scores) const {
        ASSERT_EQ(Post("highscores", HighscoreSubmission("deadhall-room", name, scores)).body, "players:added");
    }
    // A failed ASSERT in a helper leaves the helper alone; the test body goes on with whatever
    // scene is active.
    void Load(const std::string& scene) const { ASSERT_TRUE(world->LoadScene(scene)); }
    // Presses a button that loads a scene, then lets the scene come up.
    void PressAndLoad(const std::string& path, const std::string& scene) {
        // The wait is for the scene's name, so naming the scene that is already active would pass
        // at once and prove nothing. The two extra steps let the new scene run before the caller
        // looks up its objects.
        Press(path);
        ASSERT_TRUE(StepUntil([&] { return World::Current().ActiveScene().Name() == scene; })) << path;
        Step(2);
    }
    // False covers both a missing object and one switched off, itself or through a parent. A test
    // that means "removed" compares FindByPath with nullptr instead.
    static bool Shown(const std::string& path) {
        GameObject* o = FindByPath(path);
        return o && o->ActiveInHierarchy();
    }
    // The path must name an object that carries a Button, as the component is used without a null
    // check.
    static bool Interactable(const std::string& path) { return Object(path).GetComponent<Button>()->interactable; }
    // The key is queued and not yet handled, so callers step the world before they look at the
    // effect.
    static void PressBack() { Input::Enqueue({InputEventKind::Key, 0, {}, "Escape"}); }

    service::ServiceProcess service;
};

// The newer version is stored at the service before the menu loads, because the menu's check asks
// on its own once the scene runs.
TEST_F(MenuPlacementsTest, ANewerVersionOfferedByTheServicePausesTheMenuUnderItsNoticeOncePerRun) {
    StartService();
    ASSERT_TRUE(
        Post("admin/version", {{"game", "deadhall"}, {"version", "2.0"}, {"url", "http://x.test/dh.apk"}}).success);
    std::vector<std::string> opened;
    // Addresses are recorded in order of opening, so nothing leaves the test: the download comes
    // first, the store page second.
    UrlOpener::SetOpener([&](const std::string& url) { opened.push_back(url); });

    Load("main_menu");
    // The answer arrives over HTTP after an unknown number of frames, hence a wait for the notice
    // and not a fixed count of steps.
    ASSERT_TRUE(StepUntil([] { return Shown("Canvas/Version Notice"); })) << "the notice never came up";
    EXPECT_EQ(TextOf("Canvas/Version Notice/Frame/Version"), "2.0");
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(AudioListener::Pause());

    Press("Canvas/Version Notice/Frame/Download");
    Press("Canvas/Version Notice/Frame/Store Page");
    // This has to stop the test on a wrong count, since the next lines index both entries.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "http://x.test/dh.apk");
    EXPECT_TRUE(opened[1].starts_with("https://")) << opened[1];

    Press("Canvas/Version Notice/Frame/Close");
    Step(2);
    // Closing takes the notice out of the scene altogether, and it also has to undo both halves of
    // the pause: time scale and audio.
    EXPECT_EQ(FindByPath("Canvas/Version Notice"), nullptr);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(AudioListener::Pause());
    EXPECT_TRUE(Shown(menuScreen));

    // Back on the menu from a start screen: the notice is not shown again.
    PressAndLoad(std::string(menuScreen) + "/Rooms", "room_start");
    PressAndLoad("Canvas/Start Screen/Main Menu", "main_menu");
    // An absence cannot be waited for, so thirty frames give a second notice time to appear before
    // the check.
    Step(30);
    EXPECT_FALSE(Shown("Canvas/Version Notice"));
    EXPECT_EQ(Time::timeScale, 1.0f);
}

// Version 1.4 counts as not newer. The notice is part of the loaded scene, so the test waits for
// its removal, then checks that the checking component is gone from its object too and that time
// was never left frozen.
TEST_F(MenuPlacementsTest, TheMenuShowsNoNoticeWhenTheServiceKnowsNoNewerVersion) {
    StartService();
    ASSERT_TRUE(
        Post("admin/version", {{"game", "deadhall"}, {"version", "1.4"}, {"url", "http://x.test/dh.apk"}}).success);
    Load("main_menu");
    ASSERT_TRUE(StepUntil([] { return FindByPath("Canvas/Version Notice") == nullptr; }))
        << "the notice stays in the scene";
    EXPECT_EQ(Object(std::string(menuScreen) + "/Version Check").GetComponent<ScreenNewVersion>(), nullptr);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(MenuPlacementsTest, TheLastBestPlayersShowFromTheSecondVisitOfTheMenu) {
    StartService();
    Submit("Alice", 900);
    Submit("Bob", 400);
    const std::string widget = std::string(menuScreen) + "/Last Best";

    Load("main_menu");
    Step(3);
    // The widget must be missing here, not merely hidden; a plain Shown check would accept both.
    EXPECT_EQ(FindByPath(widget), nullptr) << "nothing is shown on the first visit";

    PressAndLoad(std::string(menuScreen) + "/Rooms", "room_start");
    // Press is used without waiting for the scene, as the wait below for the second row covers
    // both the scene change and the service's answer. Once Row-1 is there, two players have been
    // listed.
    Press("Canvas/Start Screen/Main Menu");
    ASSERT_TRUE(StepUntil([&] { return FindByPath(widget + "/List/Content/Row-1") != nullptr; }))
        << "the list of the second visit never arrived";
    EXPECT_TRUE(Shown(widget));
    EXPECT_EQ(TextOf(widget + "/List/Content/Row/Name"), "Alice");
    EXPECT_EQ(TextOf(widget + "/List/Content/Row/Scores"), "900");
    EXPECT_EQ(TextOf(widget + "/List/Content/Row-1/Name"), "Bob");
}

// Prices are seen through the balance: a life costs 500, so 1200 becomes 700 after the first
// purchase and 200 after the second, while the lives go from 3 to 4 to 5.
TEST_F(MenuPlacementsTest, TheRoomStartScreenSellsLivesForTheStoreBalance) {
    PlayerPrefsFile::SetInt("money", 1200);
    Load("main_menu");
    Step(2);
    PressAndLoad(std::string(menuScreen) + "/Rooms", "room_start");
    ASSERT_EQ(SettingsStartGame::NumLives(), 3);
    EXPECT_FALSE(Shown("Canvas/Lives Store"));

    Press("Canvas/Start Screen/Buy Lives");
    Step();
    ASSERT_TRUE(Shown("Canvas/Lives Store"));
    const std::string frame = "Canvas/Lives Store/Frame";
    EXPECT_EQ(TextOf(frame + "/Money"), "$1200");
    // The run's own lives are not for sale.
    EXPECT_FALSE(Interactable(frame + "/Life 2"));
    EXPECT_FALSE(Interactable(frame + "/Life 3"));
    ASSERT_TRUE(Interactable(frame + "/Life 4"));

    Press(frame + "/Life 4");
    Step();
    EXPECT_EQ(SettingsStartGame::NumLives(), 4);
    EXPECT_EQ(StoreWeapons::Money(), 700);
    EXPECT_EQ(TextOf(frame + "/Money"), "$700");
    EXPECT_FALSE(Shown(frame + "/Life 4/Cost")) << "a sold life hides its price";

    Press(frame + "/Life 5");
    Step();
    EXPECT_EQ(SettingsStartGame::NumLives(), 5);
    EXPECT_EQ(StoreWeapons::Money(), 200);

    PressBack();  // the back key closes the store as its button does
    Step(2);
    EXPECT_FALSE(Shown("Canvas/Lives Store"));
    EXPECT_TRUE(Shown("Canvas/Start Screen"));
    EXPECT_EQ(World::Current().ActiveScene().Name(), "room_start");
    // The start screen's own label must follow the purchases made in the store that lay over it.
    EXPECT_EQ(TextOf("Canvas/Start Screen/Lives"), "5");
}

TEST_F(MenuPlacementsTest, TooLittleMoneyBuysNoLifeAndShutsTheLifeButtons) {
    // One short of the price of 500, the closest balance that must still be refused. The press is
    // made all the same, to show that neither lives nor money change.
    PlayerPrefsFile::SetInt("money", 499);
    Load("main_menu");
    Step(2);
    PressAndLoad(std::string(menuScreen) + "/Rooms", "room_start");
    Press("Canvas/Start Screen/Buy Lives");
    Step();
    Press("Canvas/Lives Store/Frame/Life 4");
    Step();
    EXPECT_EQ(SettingsStartGame::NumLives(), 3);
    EXPECT_EQ(StoreWeapons::Money(), 499);
    EXPECT_FALSE(Interactable("Canvas/Lives Store/Frame/Life 4"));
    EXPECT_FALSE(Interactable("Canvas/Lives Store/Frame/Life 5"));
}

TEST_F(MenuPlacementsTest, TheClearingStartScreenSellsOneLifeOnEveryVisit) {
    PlayerPrefsFile::SetInt("money", 2000);
    Load("main_menu");
    Step(2);
    const std::string buy = "Canvas/Start Screen/Buy Life";
    // Nothing is bought during these six visits, so the button has to be open each time; merely
    // coming and going must not use up the offer.
    for (int visit = 0; visit < 6; ++visit) {
        SCOPED_TRACE(visit);
        PressAndLoad(std::string(menuScreen) + "/Clearing", "clearing_start");
        ASSERT_TRUE(Interactable(buy)) << "the button is shut after earlier visits";
        PressAndLoad("Canvas/Start Screen/Main Menu", "main_menu");
    }
    PressAndLoad(std::string(menuScreen) + "/Clearing", "clearing_start");
    // The count before the purchase is read from the game, so the check holds whatever number of
    // lives a clearing run starts with. The price here is 400: 2000 leaves 1600.
    const int lives = SettingsStartGame::NumLives();
    Press(buy);
    Step();
    EXPECT_EQ(SettingsStartGame::NumLives(), lives + 1);
    EXPECT_EQ(StoreWeapons::Money(), 1600);
    EXPECT_FALSE(Shown(buy + "/Cost"));
}

TEST_F(MenuPlacementsTest, TheRangeIsReachedFromTrainingAndLeftForTheMenu) {
    Load("main_menu");
    Step(2);
    PressAndLoad(std::string(menuScreen) + "/Training", "training_start");
    PressAndLoad("Canvas/Setup/Range", "range");
    ASSERT_NE(FindObjectOfType<Player>(), nullptr);
    Step(30);
    PressAndLoad("Range Board/Leave", "main_menu");
    // The list is compared whole, so an extra scene loaded on the way would fail the test as well
    // as a missing one.
    EXPECT_EQ(scenes, (std::vector<std::string>{"main_menu", "training_start", "range", "main_menu"}));
}

TEST_F(MenuPlacementsTest, TheRangeLetsThePlayerPickHisWeaponsWhileTheShootingStops) {
    Load("main_menu");
    Step(2);
    PressAndLoad(std::string(menuScreen) + "/Training", "training_start");
    PressAndLoad("Canvas/Setup/Range", "range");
    Step(10);
    ASSERT_FALSE(Shown("Canvas/Choice"));

    Press("Canvas/Weapons");
    Step();
    ASSERT_TRUE(Shown("Canvas/Choice"));
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(AudioListener::Pause());

    // The list entries get their click by a direct call with default event data, and the same
    // object serves both clicks. The selection panel is checked without a step between, so it has
    // to open within the call.
    PointerEventData click;
    Object("Canvas/Choice/Frame/List/Shotgun").GetComponent<WeaponElementList>()->OnPointerClick(click);
    ASSERT_TRUE(Shown("Canvas/Choice/Select"));
    EXPECT_EQ(TextOf("Canvas/Choice/Select/Name"), "Pump Shotgun");
    // This button gives the selected weapon its slot and closes the panel. The shotgun goes to
    // backup here and the rifle to main below, which the IDs at the end confirm.
    Press("Canvas/Choice/Select/Backup");
    EXPECT_FALSE(Shown("Canvas/Choice/Select"));
    Object("Canvas/Choice/Frame/List/Rifle").GetComponent<WeaponElementList>()->OnPointerClick(click);
    Press("Canvas/Choice/Select/Main");

    // The back key closes the choice as its button does, rather than leaving the range.
    PressBack();
    Step(2);
    EXPECT_FALSE(Shown("Canvas/Choice"));
    EXPECT_EQ(World::Current().ActiveScene().Name(), "range");
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(AudioListener::Pause());
    const Player* player = Player::OnStage().Get();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->mainWeapon && player->backupWeapon);
    EXPECT_EQ(player->mainWeapon->ID, "ak12");
    EXPECT_EQ(player->backupWeapon->ID, "shotgun");
}

// A returning player whose run stands at the third room, the corridor with the open window.
TEST_F(MenuPlacementsTest, TheCorridorShowsTheMovingSkyThroughItsWindowAndKeepsItsPaintingOnReturn) {
    // The saved level index counts from zero, so 2 stands for room_3, the scene waited for below.
    PlayerPrefsFile::SetString("room_gameMode", "room");
    PlayerPrefsFile::SetInt("room_idGameLevel", 2);
    PlayerPrefsFile::SetInt("room_numOfLives", 3);
    Load("main_menu");
    Step(2);
    PressAndLoad(std::string(menuScreen) + "/Rooms", "room_start");
    PressAndLoad("Canvas/Start Screen/Start", "room_level");
    // Start goes through room_level first, and the room itself comes up after it, hence a second
    // wait.
    ASSERT_TRUE(StepUntil([] { return World::Current().ActiveScene().Name() == "room_3"; }))
        << testing::PrintToString(scenes);
    Step(2);

    const auto* sky = Object("Main Camera/Sky").GetComponent<BackgroundMoveSky>();
    ASSERT_NE(sky, nullptr);
    const SpriteRenderer& skyRender = *Object("Main Camera/Sky").GetComponent<SpriteRenderer>();
    ASSERT_NE(skyRender.sprite.Get(), nullptr);
    const std::string skyName = skyRender.sprite->Name();
    EXPECT_TRUE(skyName == "sky_night" || skyName == "sky_storm") << skyName;
    // The view is 2 * 6.4 = 12.8 wide and the sky 24, which leaves 24 - 12.8 = 11.2 of travel.
    EXPECT_NEAR(sky->distMove, 24.0f - 2 * 6.4f, 0.01f) << "the sky is wider than the view by its travel";
    const CameraGame& camera = *Object("Main Camera").GetComponent<CameraGame>();
    // The local position is taken because the sky hangs under the camera: what counts is its shift
    // against the view, not its place in the room.
    const float startX = Object("Main Camera/Sky").GetTransform().LocalPosition().x;

    // Walking right takes the camera along the room and the sky across the view.
    Input::Enqueue({InputEventKind::Key, 0, {}, "D"});
    ASSERT_TRUE(StepUntil([&] { return camera.normalDist > 0.1f; }))
        << "the camera never moved: " << camera.normalDist << " player at "
        << Player::OnStage()->GetTransform().Position().x;
    // Without the release the player would go on walking and the camera would not settle.
    Input::Enqueue({InputEventKind::KeyUp, 0, {}, "D"});
    Step(60);  // the camera settles
    const float movedX = Object("Main Camera/Sky").GetTransform().LocalPosition().x;
    // The shift is the travel times the camera's normalDist: at 0.25 the sky would stand 11.2 *
    // 0.25 = 2.8 further left than at the start.
    EXPECT_NEAR(startX - movedX, sky->distMove * camera.normalDist, 0.05f);
    EXPECT_LT(movedX, startX);

    // The painting took its picture and let go of its chooser.
    GameObject& painting = Object("Room/Decor/Painting");
    EXPECT_EQ(painting.GetComponent<SpriteCorridor>(), nullptr);
    // This pointer is kept across the scene changes below and compared by identity, so the
    // returning room must show the very same sprite object.
    const Sprite* picture = painting.GetComponent<SpriteRenderer>()->sprite.Get();
    ASSERT_NE(picture, nullptr);

    // Out through the pause and back into the same room: the same painting hangs there.
    Step(150);
    Press("Canvas/Level/Pause/Pause");
    Step();
    PressAndLoad("Canvas/Level/Pause/Paused/Frame/Menu", "room_start");
    PressAndLoad("Canvas/Start Screen/Start", "room_level");
    ASSERT_TRUE(StepUntil([] { return World::Current().ActiveScene().Name() == "room_3"; }));
    Step(2);
    // The painting is looked up anew, as the earlier reference belonged to the scene that was
    // left.
    EXPECT_EQ(Object("Room/Decor/Painting").GetComponent<SpriteRenderer>()->sprite.Get(), picture);
}

}  // namespace
}  // namespace dh::test
