/*
 * Moves the player between two x limits while a direction is held, and runs a timed kick. `move`
 * decides what each Update does: shift the transform, advance the kick, or, when idle, start the
 * walk still wanted in `waitMove`. Button listeners wired in Start enter through Walk, MoveStop
 * and PlayStrikeLeg. A kick ends the walk but leaves `waitMove` alone, which is how a held
 * direction survives it. The player's object hears of each change by messages sent by name.
 */
#include "player/PlayerMove.h"

#include <cmath>

#include "characters/TestDummy.h"
#include "characters/ZombieInHome.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "player/TouchButtonPointer.h"

namespace dh {

// Invoke and CancelInvoke below use the same string as the "UnlockStrikeLeg" entry here, so rename
// them together. `sound` and `animator` are not listed; Start looks them up on the object.
void PlayerMove::Reflect(TypeBuilder<PlayerMove>& t) {
    t.Field("leftWall", &PlayerMove::leftWall)
        .Field("rightWall", &PlayerMove::rightWall)
        .Field("speedAimMode", &PlayerMove::speedAimMode)
        .Field("speedFreeMode", &PlayerMove::speedFreeMode)
        .Field("timeStrike", &PlayerMove::timeStrike)
        .Field("buttonMoveRight", &PlayerMove::buttonMoveRight)
        .Field("buttonMoveLeft", &PlayerMove::buttonMoveLeft)
        .Field("buttonStrikeLeg", &PlayerMove::buttonStrikeLeg)
        .Field("stateMove", &PlayerMove::stateMove)
        .Field("stateMoveFree", &PlayerMove::stateMoveFree)
        .Field("stateMoveBack", &PlayerMove::stateMoveBack)
        .Field("stateStand", &PlayerMove::stateStand)
        .Field("modeMove", &PlayerMove::modeMove)
        .Field("soundLeg", &PlayerMove::soundLeg)
        .Field("soundHitLeg", &PlayerMove::soundHitLeg)
        .Method("MoveLeft", &PlayerMove::MoveLeft)
        .Method("MoveRight", &PlayerMove::MoveRight)
        .Method("MoveStop", &PlayerMove::MoveStop)
        .Method("PlayStrikeLeg", &PlayerMove::PlayStrikeLeg)
        .Method("CrossFade", &PlayerMove::CrossFade)
        .Method("UnlockStrikeLeg", &PlayerMove::UnlockStrikeLeg)
        .Method("OnHitStrikeZombie", &PlayerMove::OnHitStrikeZombie);
}

void PlayerMove::Start() {
    if (!sound) sound = GetComponent<AudioSource>();
    if (!animator) animator = GetComponent<Animator>();
    // The buttons keep these callbacks, so each one holds a Ref and tests it before calling in.
    const Ref<PlayerMove> self(this);
    // Walking is wired only when both direction buttons are set; the kick button is independent of
    // them.
    if (buttonMoveLeft && buttonMoveRight) {
        buttonMoveLeft->SetListenerPointerDown([self](TouchButtonPointer&) {
            if (self) self->MoveLeft();
        });
        buttonMoveRight->SetListenerPointerDown([self](TouchButtonPointer&) {
            if (self) self->MoveRight();
        });
        buttonMoveLeft->SetListenerPointerUp([self](TouchButtonPointer&) {
            if (self) self->MoveStop();
        });
        buttonMoveRight->SetListenerPointerUp([self](TouchButtonPointer&) {
            if (self) self->MoveStop();
        });
    }
    if (buttonStrikeLeg)
        buttonStrikeLeg->SetListenerPointerDown([self](TouchButtonPointer&) {
            if (self) self->PlayStrikeLeg();
        });
}

void PlayerMove::MoveLeft() { Walk(Move::LEFT); }
void PlayerMove::MoveRight() { Walk(Move::RIGHT); }

void PlayerMove::Walk(Move direction) {
    // Remembered first, so a button held through a kick walks on when the kick ends.
    waitMove = direction;
    // During a walk or kick only the wish above changes. RIGHT pressed while walking LEFT does not
    // turn the player at once.
    if (!IsActiveAndEnabled() || move != Move::NONE) return;
    move = direction;
    const float sign = direction == Move::LEFT ? -1.0f : 1.0f;
    if (modeMove == MoveModePlayer::AIM) {
        PlayState(direction == Move::LEFT ? stateMoveBack : stateMove);
        currentSpeed = sign * speedAimMode;
    } else {
        PlayState(stateMoveFree);
        Transform& t = GetTransform();
        // The sign is put on the absolute scale, so repeating a direction never flips the figure
        // back: x = -0.8 stays -0.8 going left and becomes 0.8 going right. Aim mode leaves the
        // facing alone and plays the back state for a left walk instead.
        const Vector2 scale = t.LocalScale();
        t.SetLocalScale({sign * std::fabs(scale.x), scale.y});
        currentSpeed = sign * speedFreeMode;
    }
    GetGameObject().SendMessage("OnStartMove");
}

void PlayerMove::MoveStop() {
    waitMove = Move::NONE;
    StopWalking();
}

// Acts on walks only, so letting go of a direction button in mid-kick neither ends the kick nor
// replaces its animation with the stand state.
void PlayerMove::StopWalking() {
    if (move != Move::LEFT && move != Move::RIGHT) return;
    move = Move::NONE;
    if (animator && !stateStand.empty()) animator->Play(stateStand, 0, 0.0f);
}

void PlayerMove::PlayState(const std::string& state) {
    if (animator && !state.empty()) animator->Play(state);
}

void PlayerMove::CrossFade(const std::string& state) {
    if (animator && !state.empty()) animator->CrossFade(state, 0.1f);
}

void PlayerMove::Update() {
    switch (move) {
    case Move::LEFT:
    case Move::RIGHT: {
        Transform& t = GetTransform();
        // The step is floored to thousandths: speed 4 at 0.0167 s gives 66.8, so 0.066 to the
        // right, while -66.8 gives -0.067 to the left.
        const float step = std::floor(currentSpeed * Time::deltaTime * 1000.0f) * 0.001f;
        t.Translate(t.Right() * step);
        Vector3 p = t.Position();
        // Clamped after the move, so even a long frame cannot leave the player beyond a wall.
        p.x = Mathf::Clamp(p.x, leftWall, rightWall);
        t.SetPosition(p);
        break;
    }
    case Move::NONE:
        // Walk refuses to start during a kick but stores the direction, so the first idle frame
        // picks it up here.
        if (waitMove != Move::NONE) Walk(waitMove);
        break;
    case Move::STRIKE: UpdateKick(); break;
    }
}

void PlayerMove::PlayStrikeLeg() {
    if (move == Move::STRIKE || !IsActiveAndEnabled()) return;
    // StopWalking rather than MoveStop, which would also clear `waitMove`. It must run before
    // `move` becomes STRIKE, since it ignores a kick.
    StopWalking();
    GetGameObject().SendMessage("OnBeginStrikeLeg");
    if (animator) animator->Play("StrikeLeg", 0, 0.0f);
    move = Move::STRIKE;
    updateHitStrike = true;
    timeMarkSprite = Time::time;
    if (sound && soundLeg) sound->PlayOneShot(soundLeg.Get());
    playSoundHit = true;
}

void PlayerMove::UpdateKick() {
    timeDist = Time::time - timeMarkSprite;
    // With the default `timeStrike` the kick can land from 0.15 to 0.35 s after its start. It is
    // tried on each frame in that span until StrikeTargets returns true.
    if (timeDist >= kickHitStart && timeDist <= timeStrike && updateHitStrike) {
        if (StrikeTargets()) {
            updateHitStrike = false;
            return;
        }
    }
    if (timeDist >= kickLength) {
        // The state is cleared before the message, so IsKicking is already false when it goes out.
        move = Move::NONE;
        GetGameObject().SendMessage("OnStrikeLegComplete");
    }
}

bool PlayerMove::StrikeTargets() {
    const Ref<PlayerMove> self(this);
    // Test dummies in reach fall too; only living zombies end the kick's window early.
    if (TestDummy::PlayerStrike(GetTransform(), 2)) OnHitStrikeZombie();
    return ZombieInHome::PlayerStrike(GetTransform(), 2, [self] {
        if (self) self->OnHitStrikeZombie();
    });
}

// Dummies and zombies both report here, perhaps several times in one kick. The flag, set again by
// PlayStrikeLeg, limits that to one hit sound per kick.
void PlayerMove::OnHitStrikeZombie() {
    if (!playSoundHit) return;
    playSoundHit = false;
    if (sound && soundHitLeg) sound->PlayOneShot(soundHitLeg.Get());
}

// Hides the kick button for a delay taken from an animation's length: 10 frames at speed 3 give 10
// * 0.5 / 3, floored to 1.666. A button already hidden or disabled is left alone, so a second call
// does not extend the block, and the speed check keeps the division valid.
void PlayerMove::BlockStrikeLeg(float frames, int speedAnimation) {
    TouchButtonPointer* button = buttonStrikeLeg.Get();
    if (!button || !button->GetGameObject().ActiveInHierarchy() || !button->IsEnabled() || speedAnimation <= 0) return;
    button->GetGameObject().SetActive(false);
    Invoke("UnlockStrikeLeg", std::floor(frames * 0.5f / static_cast<float>(speedAnimation) * 1000.0f) / 1000.0f);
    unlockButtonLeg = true;
}

// Does nothing before the first block. When called ahead of time it also cancels the pending
// unlock.
void PlayerMove::UnlockStrikeLeg() {
    TouchButtonPointer* button = buttonStrikeLeg.Get();
    if (!button || !unlockButtonLeg) return;
    button->GetGameObject().SetActive(true);
    CancelInvoke("UnlockStrikeLeg");
}

void PlayerMove::OnDisable() {
    CancelInvoke();
    MoveStop();
}

}  // namespace dh
