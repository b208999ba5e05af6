#pragma once

#include "characters/ZombieBehaviour.h"

namespace dh {

// A civilian walking past the player to safety: saved once more than 4 units to his left.
class AlivePersonBehaviour : public ZombieBehaviour {
public:
    using ZombieBehaviour::ZombieBehaviour;

    void OnUpdate() override;
    void OnAttack() override {}
    bool OnPlayerStrike(const std::string&) override { return false; }
    void OnDeath() override;

private:
    bool saved = false;
};

}  // namespace dh
