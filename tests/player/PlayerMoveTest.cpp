/*
 * Checks walking, walls, kicks and the buttons that trigger them. The mover is added to a player
 * that is already awake, with walls five units to either side of its start. Calls such as
 * MoveRight set the state at once, and the steps, normally 0.02 s each, then move the root or let
 * a kick run out. A walk has to be stopped before another direction is accepted.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "player/PlayerMove.h"
#include "player/TouchButtonPointer.h"
#include "tests/player/PlayerRig.h"

namespace dh::test {
namespace {

class PlayerMoveTest : public PlayerRig {
protected:
    PlayerMove* AddMover() {
        auto* move = root->AddComponent<PlayerMove>();
        move->leftWall = -5.0f;
        move->rightWall = 5.0f;
        return move;
    }
};

TEST_F(PlayerMoveTest, WalkingIntoAWallStopsExactlyOnIt) {
    MakePlayer();
    PlayerMove* move = AddMover();
    move->MoveRight();
    Step(200);
    EXPECT_FLOAT_EQ(root->GetTransform().Position().x, 5.0f);
    // At the wall the state is still RIGHT though the position no longer changes, so this call is
    // ignored until MoveStop clears the walk.
    move->MoveLeft();
    EXPECT_EQ(move->move, PlayerMove::Move::RIGHT) << "a walk in progress is not replaced";
    move->MoveStop();
    move->MoveLeft();
    // The way from wall to wall is 10 units, double the first walk, so it gets double the time.
    Step(400);
    EXPECT_FLOAT_EQ(root->GetTransform().Position().x, -5.0f);
    EXPECT_LT(root->GetTransform().LocalScale().x, 0.0f) << "free walking turns to face the way";
}

TEST_F(PlayerMoveTest, StepsAreWholeThousandths) {
    MakePlayer();
    PlayerMove* move = AddMover();
    move->speedFreeMode = 3.3333f;
    move->MoveRight();
    // 3.3333 * 0.0123 = 0.0409996, which is 40.9996 thousandths; rounding down leaves 40, where
    // rounding to the nearest would give 41.
    Step(1, 0.0123f);
    EXPECT_FLOAT_EQ(root->GetTransform().Position().x, 0.040f);  // floor(41.0) thousandths
}

TEST_F(PlayerMoveTest, AimingModeWalksBackwardsFacingRight) {
    MakePlayer();
    PlayerMove* move = AddMover();
    move->SwitchMoveMode(MoveModePlayer::AIM);
    move->MoveLeft();
    Step(10);
    EXPECT_LT(root->GetTransform().Position().x, 0.0f);
    // The position went left but the x scale stays positive, so the player keeps facing its
    // target.
    EXPECT_GT(root->GetTransform().LocalScale().x, 0.0f);
}

TEST_F(PlayerMoveTest, HeldDirectionWalksOnAfterTheKick) {
    GameObject buttons("Buttons");
    auto* right = GameObject::Create("Right", &buttons.GetTransform())->AddComponent<TouchButtonPointer>();
    auto* left = GameObject::Create("Left", &buttons.GetTransform())->AddComponent<TouchButtonPointer>();
    auto* kick = GameObject::Create("Kick", &buttons.GetTransform())->AddComponent<TouchButtonPointer>();
    MakePlayer();
    PlayerMove* move = AddMover();
    move->buttonMoveRight = right;
    move->buttonMoveLeft = left;
    move->buttonStrikeLeg = kick;
    Step(1);
    PointerEventData finger;
    right->OnPointerDown(finger);
    Step(5);
    EXPECT_EQ(move->move, PlayerMove::Move::RIGHT);
    PointerEventData other;
    // A different pointer id makes this a second finger; the first one goes on holding the right
    // button through the kick.
    other.pointerId = 2;
    kick->OnPointerDown(other);
    EXPECT_EQ(move->move, PlayerMove::Move::STRIKE);
    const float kickStart = root->GetTransform().Position().x;
    Step(20);  // 0.4 s: still kicking
    EXPECT_FLOAT_EQ(root->GetTransform().Position().x, kickStart) << "no walking during the kick";
    Step(15);
    // 0.7 s after the press the kick is over, and the walk is taken up from the held button
    // without a new press. Releasing it below stops the walk at once, with no frame between.
    EXPECT_EQ(move->move, PlayerMove::Move::RIGHT) << "the held button walks on as soon as the kick ends";
    right->OnPointerUp(finger);
    EXPECT_EQ(move->move, PlayerMove::Move::NONE);
}

TEST_F(PlayerMoveTest, KickTellsThePlayerToHideAndShowTheWeapon) {
    MakePlayer();
    PlayerMove* move = AddMover();
    Step(15);
    move->PlayStrikeLeg();
    EXPECT_FALSE(rifle->IsEnabled()) << "the weapon is put away for the kick";
    // As in the test above, 0.7 s is enough for the kick to end, and with it the weapon comes
    // back.
    Step(35);
    EXPECT_EQ(move->move, PlayerMove::Move::NONE);
    EXPECT_TRUE(rifle->IsEnabled());
}

TEST_F(PlayerMoveTest, MeleeSwingHidesTheKickForHalfItsAnimation) {
    GameObject buttons("Buttons");
    auto* kick = GameObject::Create("Kick", &buttons.GetTransform())->AddComponent<TouchButtonPointer>();
    MakePlayer();
    PlayerMove* move = AddMover();
    move->buttonStrikeLeg = kick;
    Step(1);
    // 12 / 24 is an animation of 0.5 s, and the button stays hidden for half of that. Twelve steps
    // end at 0.24 s, just before the limit, and the thirteenth at 0.26 s, just after it.
    move->BlockStrikeLeg(12.0f, 24);
    EXPECT_FALSE(kick->GetGameObject().ActiveSelf());
    Step(12);  // 0.24 s
    EXPECT_FALSE(kick->GetGameObject().ActiveSelf());
    Step(1);
    EXPECT_TRUE(kick->GetGameObject().ActiveSelf()) << "back after 0.25 s";
}

TEST_F(PlayerMoveTest, DeathStopsTheWalk) {
    MakePlayer();
    PlayerMove* move = AddMover();
    // Death reaches the walk through the player's reference to its mover, so this test has to set
    // it. Kicks go the other way, from mover to player, and work without it.
    player->mover = move;
    move->MoveRight();
    Step(2);
    for (int strike = 0; strike < 6; ++strike) player->StrikeZombie();
    const float x = root->GetTransform().Position().x;
    Step(10);
    EXPECT_FLOAT_EQ(root->GetTransform().Position().x, x);
    EXPECT_FALSE(move->IsEnabled());
}

}  // namespace
}  // namespace dh::test
