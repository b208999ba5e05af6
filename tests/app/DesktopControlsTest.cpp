/*
 * Drives the shipped game through queued keyboard, mouse and touch events and checks what the
 * player, the weapons and the pause do in response. An event has no effect until a later Step runs
 * a frame, so the tests alternate between queuing input, stepping and reading state. The first
 * group uses a fixture with a ready player and two weapons; the second loads whole fights, where
 * the same keys must serve the fight or the pause menu depending on which is open.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "modes/SettingsStartGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/RectTransform.h"
#include "player/DesktopControls.h"
#include "player/PlayerMove.h"
#include "screens/menus/GamePause.h"
#include "tests/app/ShippedPlayerFixture.h"

namespace dh::test {
namespace {

// The shipped player played with keys and the mouse.
class DesktopControlsTest : public ShippedPlayerFixture {
protected:
    void SetUp() override {
        ShippedPlayerFixture::SetUp();
        // The player and its weapons exist only once Load has run, so the lookups below have to
        // follow it.
        Load();
        mover = Object("Player").GetComponent<PlayerMove>();
        ASSERT_NE(mover, nullptr);
        main = player->mainWeapon.Get();
        backup = player->backupWeapon.Get();
        ASSERT_NE(main, nullptr);
        ASSERT_NE(backup, nullptr);
    }
    static void Key(const char* key, bool down) {
        // A key counts as held from its Key event until its KeyUp, however many frames pass
        // between them, so a test must release what it pressed.
        Input::Enqueue({down ? InputEventKind::Key : InputEventKind::KeyUp, 0, {}, key});
    }

    PlayerMove* mover = nullptr;
    WeaponHands* main = nullptr;
    WeaponHands* backup = nullptr;
};

TEST_F(DesktopControlsTest, KeysWalkKickReloadAndSwitch) {
    Key("D", true);
    Step(10, frame);
    EXPECT_EQ(mover->move, PlayerMove::Move::RIGHT);
    Key("Left", true);
    Step(1, frame);
    EXPECT_EQ(mover->move, PlayerMove::Move::NONE) << "both ways held stand still";
    // Left is still down, so letting go of D turns the standstill into a walk to the left without
    // a new key press.
    Key("D", false);
    Step(2, frame);
    EXPECT_EQ(mover->move, PlayerMove::Move::LEFT);
    Key("Left", false);
    Key("Space", true);
    Step(1, frame);
    EXPECT_EQ(mover->move, PlayerMove::Move::STRIKE);
    Key("Space", false);
    // The cast drops a fraction of a frame, and the two extra frames make up for it: a kick of
    // 0.51 s at 60 frames a second gives 30 + 2 = 32.
    Step(static_cast<int>(PlayerMove::kickLength / frame) + 2, frame);
    EXPECT_EQ(mover->move, PlayerMove::Move::NONE);

    Key("2", true);
    Step(1, frame);
    EXPECT_EQ(player->CurrentWeapon(), backup);
    Input::Enqueue({InputEventKind::Wheel, 0, {0, 1}, ""});
    Step(1, frame);
    EXPECT_EQ(player->CurrentWeapon(), main);
    // The switch back to the main weapon has to finish before the reload is tried, as the weapon
    // must be enabled by then.
    ASSERT_TRUE(RunSwitch());
    // A partly empty magazine gives the reload something to fill.
    main->SetMagazine(2);
    ASSERT_TRUE(main->IsEnabled());
    Key("R", true);
    Step(1, frame);
    EXPECT_TRUE(main->stateReload);
    for (int f = 0; f < 600 && main->stateReload; ++f) Step(1, frame);
    EXPECT_EQ(main->Magazine(), main->magazineMax) << "reloaded";
}

TEST_F(DesktopControlsTest, MouseAimsWithoutAButtonAndFiresTheAutomaticWhileHeld) {
    Key("2", true);
    Step(1, frame);
    ASSERT_TRUE(RunSwitch());
    ASSERT_EQ(&Held(), backup);
    ASSERT_TRUE(backup->automat) << backup->ID;
    // A Hover event moves the pointer with no button down, so the angle has to follow position
    // alone.
    Input::Enqueue({InputEventKind::Hover, 0, ScreenOf(AimPoint(18.43f, 3.16f)), ""});
    Step(1, frame);
    EXPECT_NEAR(player->angleMouse, 18.43f, 0.05f);
    // The target lies at 60 degrees, past the 45 degree limit, so one press tests both the firing
    // and the clamped aim.
    const Vector2 target = ScreenOf(AimPoint(60.0f, 3.0f));
    const int full = backup->Magazine();
    Input::Enqueue({InputEventKind::Press, 0, target, ""});
    Step(30, frame);
    // Half a second is 1/120 of a minute, so a weapon of 600 shots a minute should spend 5 rounds,
    // give or take one.
    EXPECT_NEAR(full - backup->Magazine(), backup->shotsInMinute / 120, 1) << "half a second of fire";
    EXPECT_NEAR(player->angleMouse, 45.0f, 0.05f) << "the aim stops at its limit";
    Input::Enqueue({InputEventKind::Release, 0, target, ""});
    // Read after the release is queued but before a frame handles it, so a shot fired in that very
    // frame would fail the check below.
    const int left = backup->Magazine();
    Step(10, frame);
    EXPECT_EQ(backup->Magazine(), left);
}

TEST_F(DesktopControlsTest, WithoutAMouseWAndSAimWithACrosshairAndCtrlFiresWhileHeld) {
    Key("2", true);
    Step(1, frame);
    ASSERT_TRUE(RunSwitch());
    ASSERT_TRUE(backup->automat) << backup->ID;
    const auto* controls = Object("Player").GetComponent<DesktopControls>();
    ASSERT_NE(controls, nullptr);
    EXPECT_FALSE(controls->CrosshairShown());
    struct Turn {
        const char* key;
        int frames;
        float angle;
    };
    const float start = player->angleMouse;
    const float perFrame = DesktopControls::aimKeySpeed * frame;
    // The turns add up, so their order matters: 30 frames up and 12 down leave 18 frames' worth
    // above the start. The two long turns run into the limits at -45 and 45. The first two expect
    // the start to be far enough from a limit not to reach it.
    for (const Turn& t : {Turn{"W", 30, start + 30 * perFrame}, Turn{"Down", 12, start + 18 * perFrame},
                          Turn{"S", 600, -45.0f}, Turn{"Up", 600, 45.0f}}) {
        SCOPED_TRACE(t.key);
        Key(t.key, true);
        Step(t.frames, frame);
        Key(t.key, false);
        // Lets the release take effect before the angle is read and before the next key goes down,
        // so opposite keys are never held together.
        Step(1, frame);
        EXPECT_NEAR(player->angleMouse, t.angle, 0.5f);
    }
    EXPECT_TRUE(controls->CrosshairShown());
    Input::Enqueue({InputEventKind::Hover, 0, ScreenOf(AimPoint(10.0f, 3.0f)), ""});
    Step(1, frame);
    EXPECT_FALSE(controls->CrosshairShown()) << "the mouse takes the aim back";

    const int full = backup->Magazine();
    Key("Left Ctrl", true);
    Step(30, frame);
    EXPECT_NEAR(full - backup->Magazine(), backup->shotsInMinute / 120, 1) << "half a second of fire";
    Key("Left Ctrl", false);
    const int left = backup->Magazine();
    Step(10, frame);
    EXPECT_EQ(backup->Magazine(), left);
}

// The first room as it ships: the fight's keys are the player's until the pause opens.
using FightKeysTest = GameFixture;

TEST_F(FightKeysTest, ArrowsWalkInTheFightAndMoveTheFocusOnceThePauseIsOpen) {
    constexpr float tick = 1.0f / 60.0f;
    SettingsStartGame::GameMode() = "room";
    SettingsStartGame::NumLives() = 3;
    ASSERT_TRUE(world->LoadScene("room_1"));
    Step(400, tick);  // the room's title has gone
    Player* player = Player::OnStage().Get();
    ASSERT_NE(player, nullptr);
    // A full stroke over two frames, leaving nothing held for the next step.
    const auto press = [&](const char* key) {
        Input::Enqueue({InputEventKind::Key, 0, {}, key});
        Step(1, tick);
        Input::Enqueue({InputEventKind::KeyUp, 0, {}, key});
        Step(1, tick);
    };
    // These keys would move or use a menu's focus; during the fight they must neither show it nor
    // pause the game.
    press("Down");
    press("Tab");
    press("Return");
    EXPECT_FALSE(FocusNavigation::FocusShown()) << "no menu focus in the fight";
    EXPECT_GT(Time::timeScale, 0.0f);
    // Held rather than pressed through the helper, because the walk can only be seen while the key
    // is down.
    Input::Enqueue({InputEventKind::Key, 0, {}, "Right"});
    Step(5, tick);
    EXPECT_EQ(player->mover->move, PlayerMove::Move::RIGHT);
    Input::Enqueue({InputEventKind::KeyUp, 0, {}, "Right"});
    Step(2, tick);

    press("Escape");
    Step(10, tick);
    // The pause may be null here; it serves only the failure message, which then prints -1.
    const GamePause* pause = FindObjectOfType<GamePause>();
    ASSERT_EQ(Time::timeScale, 0.0f) << "paused " << (pause ? pause->IsPaused() : -1) << " dead " << player->isDead;
    // The same key that left the focus hidden during the fight must now bring it up.
    press("Down");
    ASSERT_TRUE(FocusNavigation::FocusShown());
    const GameObject* focused = FocusNavigation::Focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_NE(focused->Path().find("Pause"), std::string::npos) << focused->Path();
    press("Escape");
    Step(10, tick);
    EXPECT_GT(Time::timeScale, 0.0f) << "Escape closes the pause";
}

// Fights as they ship: their fade-in (and a room's title) lie over the fight, yet the pause
// opens from the first frame, by key and by a tap on its button.
TEST_F(FightKeysTest, ThePauseOpensFromTheFirstFrameOfAFight) {
    constexpr float tick = 1.0f / 60.0f;
    // The release is only queued here; the Step after way.press() handles it. The tap below works
    // the same way.
    const auto escape = [this] {
        Input::Enqueue({InputEventKind::Key, 0, {}, "Escape"});
        Step(1, tick);
        Input::Enqueue({InputEventKind::KeyUp, 0, {}, "Escape"});
    };
    const auto tap = [this] {
        // Looked up at each tap, since every row loads its scene anew and a kept reference would
        // point into the old one.
        const GameObject& button = Object("Canvas/Level/Pause/Pause");
        const Vector2 at = RectTransform::RootCanvasOf(button)->CanvasToScreen(
            RectTransform::CanvasRectOf(button).center());
        // Pointer id 1 stands for a finger, while the mouse presses above use id 0.
        Input::Enqueue({InputEventKind::Press, 1, at, {}});
        Step(1, tick);
        Input::Enqueue({InputEventKind::Release, 1, at, {}});
    };
    const struct {
        const char* scene;
        const char* mode;
        const char* way;
        std::function<void()> press;
    } ways[] = {{"room_1", "room", "Escape", escape},
                {"room_1", "room", "a tap", tap},
                {"clearing_1", "clearing", "a tap", tap},
                {"training", "none", "Escape", escape}};
    for (const auto& way : ways) {
        SCOPED_TRACE(std::string(way.scene) + " " + way.way);
        // The row before ended paused, and a time scale still at 0 would let the check for a pause
        // pass without any input.
        Time::timeScale = 1.0f;
        SettingsStartGame::GameMode() = way.mode;
        SettingsStartGame::NumLives() = 3;
        ASSERT_TRUE(world->LoadScene(way.scene));
        Step(1, tick);
        // With the overlay already gone, the row would no longer show that the pause opens through
        // it.
        ASSERT_TRUE(Object("Canvas/Level/Fade").ActiveInHierarchy()) << "the fade-in is under way";
        // Building a string compares the text; two bare char pointers would compare addresses.
        if (way.mode == std::string("room")) {
            ASSERT_TRUE(Object("Canvas/Level/Title").ActiveInHierarchy()) << "the room's title is up";
        }
        way.press();
        Step(1, tick);
        EXPECT_EQ(Time::timeScale, 0.0f);
        EXPECT_TRUE(Object("Canvas/Level/Pause/Paused").ActiveInHierarchy());
    }
}

}  // namespace
}  // namespace dh::test
