#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Vector.h"

namespace dh {

class Animator;
class AudioClip;
class AudioSource;
class TouchButtonPointer;

enum class MoveModePlayer { FREE = 0, AIM = 1 };

// Walking between the room's walls on held buttons, and the kick with its hit window.
// Tells the player's object "OnStartMove", "OnBeginStrikeLeg" and "OnStrikeLegComplete".
class PlayerMove final : public Behaviour {
public:
    enum class Move { NONE = 0, LEFT = 1, RIGHT = 2, STRIKE = 3 };

    // Start and length of the kick: it may hit from kickHitStart to timeStrike and ends at kickLength.
    static constexpr float kickHitStart = 0.15f;
    static constexpr float kickLength = 0.65f;

    float leftWall = 0.0f;
    float rightWall = 0.0f;
    float speedAimMode = 4.0f;
    float speedFreeMode = 4.0f;
    float timeStrike = 0.35f;
    Ref<TouchButtonPointer> buttonMoveRight;
    Ref<TouchButtonPointer> buttonMoveLeft;
    Ref<TouchButtonPointer> buttonStrikeLeg;
    std::string stateMove;
    std::string stateMoveFree;
    std::string stateMoveBack;
    std::string stateStand;
    MoveModePlayer modeMove = MoveModePlayer::FREE;
    Ref<AudioClip> soundLeg;
    Ref<AudioClip> soundHitLeg;
    Ref<AudioSource> sound;
    Ref<Animator> animator;

    Move move = Move::NONE;
    Move waitMove = Move::NONE;
    float currentSpeed = 0.0f;
    float timeMarkSprite = 0.0f;
    float timeDist = 0.0f;
    Vector3 localScale{};
    bool unlockButtonLeg = false;
    bool updateHitStrike = false;
    bool playSoundHit = true;

    static void Reflect(TypeBuilder<PlayerMove>& t);

    void MoveLeft();
    void MoveRight();
    void MoveStop();
    void PlayStrikeLeg();
    void SwitchMoveMode(MoveModePlayer mode) { modeMove = mode; }
    void CrossFade(const std::string& state);
    void BlockStrikeLeg(float frames, int speedAnimation);
    void UnlockStrikeLeg();
    void OnHitStrikeZombie();

    bool IsKicking() const { return move == Move::STRIKE; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Walk(Move direction);
    // Ends a walk without forgetting the held direction button.
    void StopWalking();
    void PlayState(const std::string& state);
    void UpdateKick();
    // Runs the kick against zombies and corpses; true when both strikes hit living zombies.
    bool StrikeTargets();
};

}  // namespace dh
