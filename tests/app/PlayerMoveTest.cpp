/*
 * Moves the shipped player by calls to PlayerMove and by presses on his on-screen buttons, then
 * checks position, facing and move state after a counted number of frames. SetUp loads him, so
 * each test begins with the player on stage. Walking and kicking share one state: a kick replaces
 * a walk, and when it ends the direction still held takes over again.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "player/PlayerMove.h"
#include "player/TouchButtonPointer.h"
#include "tests/app/ShippedPlayerFixture.h"
#include "weapons/WeaponHands.h"

namespace dh::test {
namespace {

// The shipped player walking between his walls and kicking.
class PlayerMoveTest : public ShippedPlayerFixture {
protected:
    void SetUp() override {
        ShippedPlayerFixture::SetUp();
        Load();
        move = Object("Player").GetComponent<PlayerMove>();
        ASSERT_NE(move, nullptr);
    }
    static float X() { return Object("Player").GetTransform().Position().x; }
    static float Facing() { return Object("Player").GetTransform().LocalScale().x; }
    // The frames `seconds` take, and one more.
    static int Frames(float seconds) { return static_cast<int>(seconds / frame) + 1; }
    static TouchButtonPointer& Button(const char* name) {
        return *Object(std::string("Player/Controls/") + name).GetComponent<TouchButtonPointer>();
    }

    PlayerMove* move = nullptr;
};

TEST_F(PlayerMoveTest, WalkingIntoAWallStopsExactlyOnIt) {
    move->SwitchMoveMode(MoveModePlayer::FREE);
    // The time for the whole way between the walls. He starts between them, so the first walk has
    // time to spare and the wall has to stop him.
    const float across = (move->rightWall - move->leftWall) / move->speedFreeMode;
    move->MoveRight();
    Step(Frames(across), frame);
    EXPECT_FLOAT_EQ(X(), move->rightWall);
    move->MoveLeft();
    EXPECT_EQ(move->move, PlayerMove::Move::RIGHT) << "a walk in progress is not replaced";
    // A new direction is taken up after a stop, as the ignored MoveLeft above shows.
    move->MoveStop();
    move->MoveLeft();
    // This walk covers the full width. A fifth more time makes up for steps being rounded down to
    // thousandths.
    Step(Frames(across * 1.2f), frame);
    EXPECT_FLOAT_EQ(X(), move->leftWall);
    EXPECT_LT(Facing(), 0.0f) << "free walking turns to face the way";
}

TEST_F(PlayerMoveTest, StepsAreWholeThousandths) {
    move->SwitchMoveMode(MoveModePlayer::FREE);
    // 3.3333 * 0.0123 is 0.04099959, or 40.99959 thousandths, which rounds down to 40 and gives a
    // step of 0.040.
    move->speedFreeMode = 3.3333f;
    const float start = X();
    move->MoveRight();
    Step(1, 0.0123f);
    EXPECT_FLOAT_EQ(X() - start, 0.040f);  // floor(41.0) thousandths
}

TEST_F(PlayerMoveTest, AimingModeWalksBackwardsFacingRight) {
    move->SwitchMoveMode(MoveModePlayer::AIM);
    move->MoveLeft();
    Step(10, frame);
    // He starts at 0. Rounding can take up to 0.001 from each step, which over ten frames is the
    // 0.01 allowed.
    EXPECT_NEAR(X(), -10.0f * frame * move->speedAimMode, 0.01f);
    EXPECT_GT(Facing(), 0.0f);
}

TEST_F(PlayerMoveTest, HeldDirectionWalksOnAfterTheKick) {
    TouchButtonPointer& right = Button("Move Right");
    TouchButtonPointer& kick = Button("Kick");
    PointerEventData finger;
    right.OnPointerDown(finger);
    Step(5, frame);
    EXPECT_EQ(move->move, PlayerMove::Move::RIGHT);
    PointerEventData other;
    // A second finger, so the press on the kick is separate from the one still holding the
    // direction.
    other.pointerId = 2;
    kick.OnPointerDown(other);
    EXPECT_EQ(move->move, PlayerMove::Move::STRIKE);
    const float kickStart = X();
    // Stops just short of the kick's end; the four frames stepped further down go past it.
    Step(Frames(PlayerMove::kickLength) - 3, frame);
    EXPECT_EQ(move->move, PlayerMove::Move::STRIKE) << "still kicking";
    EXPECT_FLOAT_EQ(X(), kickStart) << "no walking during the kick";
    Step(4, frame);
    EXPECT_EQ(move->move, PlayerMove::Move::RIGHT) << "the held button walks on as soon as the kick ends";
    right.OnPointerUp(finger);
    EXPECT_EQ(move->move, PlayerMove::Move::NONE);
}

TEST_F(PlayerMoveTest, KickTellsThePlayerToHideAndShowTheWeapon) {
    WeaponHands* weapon = player->CurrentWeapon();
    ASSERT_NE(weapon, nullptr);
    ASSERT_TRUE(weapon->IsEnabled());
    move->PlayStrikeLeg();
    EXPECT_FALSE(weapon->IsEnabled()) << "the weapon is put away for the kick";
    Step(Frames(PlayerMove::kickLength) + 1, frame);
    EXPECT_EQ(move->move, PlayerMove::Move::NONE);
    EXPECT_TRUE(weapon->IsEnabled());
}

TEST_F(PlayerMoveTest, MeleeSwingHidesTheKickForHalfItsAnimation) {
    GameObject& kick = Button("Kick").GetGameObject();
    ASSERT_TRUE(kick.ActiveSelf());
    // 12 / 24 is 0.5 s of animation, and half of that is 0.25 s. The checks after 14 and 16 frames
    // stand on either side of that moment.
    move->BlockStrikeLeg(12.0f, 24);  // hidden for 0.25 s
    EXPECT_FALSE(kick.ActiveSelf());
    Step(14, frame);
    EXPECT_FALSE(kick.ActiveSelf());
    Step(2, frame);
    EXPECT_TRUE(kick.ActiveSelf()) << "back after 0.25 s";
}

TEST_F(PlayerMoveTest, DeathStopsTheWalk) {
    move->MoveRight();
    Step(2, frame);
    while (!player->isDead) player->StrikeZombie();
    // Read after the last strike and before another frame runs, so a single further step of the
    // walk would show.
    const float x = X();
    Step(10, frame);
    EXPECT_FLOAT_EQ(X(), x);
    EXPECT_FALSE(move->IsEnabled());
}

}  // namespace
}  // namespace dh::test
