/*
 * Plays shipped scenes through a virtual SDL joystick: the fixture attaches a pad, writes button
 * and axis values into it, and steps the world so that the game picks them up. A written value
 * shows in the game only after a later Step, so the tests step between a write and the check that
 * depends on it. StartRoom fills in the player, mover and controls pointers, which stay null in a
 * test that only opens the menu. The tests cover fighting in a room, losing and regaining the pad,
 * and moving through the menu.
 */
#include <SDL.h>

#include <string>

#include <gtest/gtest.h>

#include "modes/SettingsStartGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Gamepads.h"
#include "platform/input/Input.h"
#include "platform/ui/FocusNavigation.h"
#include "player/DesktopControls.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "screens/menus/GamePause.h"
#include "tests/app/GameFixture.h"
#include "weapons/WeaponHands.h"

namespace dh::test {
namespace {

// The shipped scenes played with SDL's virtual pad, read as a plugged-in pad is.
class GamepadTest : public GameFixture {
protected:
    static constexpr float tick = 1.0f / 60.0f;

    // Install has to come before Plug, because Plug ends by checking the count that Gamepads
    // reports.
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(Gamepads::Install());
        Plug();
    }
    // The pad goes before the base fixture does. A test may already have unplugged it: Unplug then
    // returns at once on the null pad.
    void TearDown() override {
        Unplug();
        GameFixture::TearDown();
    }
    void Plug() {
        SDL_VirtualJoystickDesc desc;
        // Clears the fields not set below, the callbacks among them, which would otherwise hold
        // stack garbage that SDL might call.
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // The axis and button counts span the whole controller enums, so Hold and Lean can pass an
        // enum value as the raw joystick index.
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        // The game learns of the new pad while it runs a frame, so the count is 1 only after this
        // step.
        Step(1, tick);
        ASSERT_EQ(Gamepads::Connected(), 1);
    }
    void Unplug() {
        if (!pad) return;
        SDL_JoystickClose(pad);
        SDL_JoystickDetachVirtual(index);
        // Marks the pad as gone, so that a second Unplug does not close the same handle twice.
        pad = nullptr;
    }
    void Hold(SDL_GameControllerButton button, bool down) const {
        SDL_JoystickSetVirtualButton(pad, button, down ? 1 : 0);
    }
    // Pressed for a frame and let go the next.
    void Tap(SDL_GameControllerButton button) {
        // The pad holds a state, not a queue of events. Without the step in between, the release
        // would overwrite the press before a frame had seen it.
        Hold(button, true);
        Step(1, tick);
        Hold(button, false);
        Step(1, tick);
    }
    // -1 to 1; up is positive, as the game reads it.
    void Lean(SDL_GameControllerAxis axis, float value) const {
        // SDL's vertical axes grow downwards, hence the sign change: 0.3 on RIGHTY is written as
        // -9830, while 0.3 on RIGHTX is written as 9830.
        const bool vertical = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
        SDL_JoystickSetVirtualAxis(pad, axis, static_cast<Sint16>((vertical ? -value : value) * 32767.0f));
    }
    void StartRoom() {
        // These settings are static and could hold an earlier test's values, so they are written
        // before the room loads.
        SettingsStartGame::GameMode() = "room";
        SettingsStartGame::CurrentCorridor() = 0;
        SettingsStartGame::NumLives() = 3;
        ASSERT_TRUE(world->LoadScene("room_1"));
        Step(2, tick);
        player = Player::OnStage().Get();
        ASSERT_NE(player, nullptr);
        mover = player->mover.Get();
        ASSERT_NE(mover, nullptr);
        controls = player->GetComponent<DesktopControls>();
        ASSERT_NE(controls, nullptr);
    }
    bool RunSwitch() {
        // Gives up after 240 frames, 4 seconds of play, so a switch that never ends fails the
        // caller's check instead of hanging the test.
        for (int f = 0; f < 240 && player->IsSwitchingWeapon(); ++f) Step(1, tick);
        return !player->IsSwitchingWeapon();
    }

    SDL_Joystick* pad = nullptr;
    int index = -1;
    Player* player = nullptr;
    PlayerMove* mover = nullptr;
    DesktopControls* controls = nullptr;
};

TEST_F(GamepadTest, SticksWalkAndAimTheTriggerFiresAndTheButtonsKickReloadSwitchAndPause) {
    StartRoom();
    ASSERT_TRUE(RunSwitch());
    Lean(SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
    Step(5, tick);
    EXPECT_EQ(mover->move, PlayerMove::Move::RIGHT);
    Lean(SDL_CONTROLLER_AXIS_LEFTX, 0.2f);  // inside the dead zone
    Step(2, tick);
    EXPECT_EQ(mover->move, PlayerMove::Move::NONE);

    Lean(SDL_CONTROLLER_AXIS_RIGHTX, 0.8f);
    Lean(SDL_CONTROLLER_AXIS_RIGHTY, 0.3f);
    Step(2, tick);
    // The aim is the direction of the stick: atan2(0.3, 0.8) is 20.56 degrees.
    EXPECT_NEAR(player->angleMouse, 20.56f, 0.5f);
    EXPECT_TRUE(controls->CrosshairShown());
    Lean(SDL_CONTROLLER_AXIS_RIGHTX, 0.0f);
    Lean(SDL_CONTROLLER_AXIS_RIGHTY, 0.0f);
    Step(1, tick);
    EXPECT_NEAR(player->angleMouse, 20.56f, 0.5f) << "a stick let go keeps the aim";

    WeaponHands& weapon = *player->CurrentWeapon();
    const int full = weapon.Magazine();
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    // The trigger is held for a third of a second. The check asks only for fewer rounds than
    // before, so it does not depend on the rate of fire.
    Step(20, tick);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    Step(1, tick);
    EXPECT_LT(weapon.Magazine(), full) << "the right trigger fired";

    Tap(SDL_CONTROLLER_BUTTON_X);
    EXPECT_TRUE(weapon.stateReload);
    // Waits for the reload to end, for at most 600 frames or 10 seconds.
    for (int f = 0; f < 600 && weapon.stateReload; ++f) Step(1, tick);
    EXPECT_EQ(weapon.Magazine(), weapon.magazineMax);

    WeaponHands* before = player->CurrentWeapon();
    Tap(SDL_CONTROLLER_BUTTON_Y);
    ASSERT_TRUE(RunSwitch());
    EXPECT_NE(player->CurrentWeapon(), before);

    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(mover->IsKicking());
    Step(60, tick);

    const GamePause* pause = FindObjectOfType<GamePause>();
    ASSERT_NE(pause, nullptr);
    Tap(SDL_CONTROLLER_BUTTON_START);
    Step(2, tick);
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_EQ(Time::timeScale, 0.0f);
    // This press has to be noticed while timeScale is 0, so reading the pad must not depend on
    // scaled time.
    Tap(SDL_CONTROLLER_BUTTON_START);
    Step(2, tick);
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_GT(Time::timeScale, 0.0f);
}

TEST_F(GamepadTest, APadPulledOutLetsGoOfItsStickAndOnePluggedInAgainPlays) {
    StartRoom();
    Lean(SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
    Step(5, tick);
    ASSERT_EQ(mover->move, PlayerMove::Move::RIGHT);
    // The stick is still fully to the right here and is never centred, so the walk can stop only
    // because the pad is gone.
    Unplug();
    Step(2, tick);
    EXPECT_EQ(Gamepads::Connected(), 0);
    EXPECT_EQ(mover->move, PlayerMove::Move::NONE) << "the player does not walk on with no pad";
    Plug();
    Lean(SDL_CONTROLLER_AXIS_LEFTX, -1.0f);
    Step(5, tick);
    EXPECT_EQ(mover->move, PlayerMove::Move::LEFT);
    EXPECT_EQ(Input::Device(), InputDevice::Pad);
}

TEST_F(GamepadTest, TheDpadMovesTheMenuFocusAPressesAndBGoesBack) {
    ASSERT_TRUE(world->LoadScene("main_menu"));
    Step(3, tick);
    const std::string main = "Canvas/Menu/Screens/Главное меню";
    const GameObject* options = &Object(main + "/Options");
    // Searches down, then right, then up, and stops as soon as Options has the focus, so the test
    // does not rely on its exact place in the menu. The limits end the search if the focus never
    // gets there.
    for (int i = 0; i < 12 && FocusNavigation::Focused() != options; ++i) Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    for (int i = 0; i < 2 && FocusNavigation::Focused() != options; ++i) Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    for (int i = 0; i < 12 && FocusNavigation::Focused() != options; ++i) Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_EQ(FocusNavigation::Focused(), options);
    EXPECT_TRUE(FocusNavigation::FocusShown());
    Tap(SDL_CONTROLLER_BUTTON_A);
    Step(30, tick);
    EXPECT_TRUE(Object("Canvas/Menu/Screens/Настройки").ActiveInHierarchy());
    Tap(SDL_CONTROLLER_BUTTON_B);
    Step(30, tick);
    EXPECT_FALSE(Object("Canvas/Menu/Screens/Настройки").ActiveInHierarchy());
    EXPECT_TRUE(Object(main).ActiveInHierarchy());
}

}  // namespace
}  // namespace dh::test
