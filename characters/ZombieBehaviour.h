#pragma once

#include <string>

#include "characters/EntityBehaviour.h"
#include "platform/core/Vector.h"

namespace dh {

class IZombieTarget;

// An ordinary zombie's decisions: walk the body each frame, choose among the animator's
// states by the distance to the player or the barricade, answer the kick, and strike.
class ZombieBehaviour : public EntityBehaviour {
public:
    using EntityBehaviour::EntityBehaviour;

    Vector2 distPlayer{100.0f, 100.0f};
    Vector2 distBarricade{100.0f, 100.0f};
    bool strikeOnRun = true;
    int strikeCount = 0;
    float timeMarkStrikePlayer = 0.0f;

    void OnUpdate() override;
    void OnAttack() override;
    bool OnPlayerStrike(const std::string& tag) override;
    void OnDeath() override;

protected:
    // The body's walking step of this frame. Walking left with the player's x distance
    // (player − walker) between `lineFrom` and `lineTo` and his height more than
    // `minHeight` away, the walker drifts onto the player's line.
    void Walk(float lineFrom, float lineTo, float minHeight);
    void RefreshState();

private:
    void DecideAtBarricade();
    void DecideByPlayer(IZombieTarget& player);
    void PlayFromStart(const char* state);
    // After the player was killed by this zombie's strike.
    void OnPlayerKilled(IZombieTarget& player);
};

}  // namespace dh
