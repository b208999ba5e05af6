#pragma once

#include <string>

#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Vector.h"

namespace dh {

class ZombieInHome;

// The decisions of an entity, swapped as a whole per kind of character. Owned by its
// zombie, which outlives it.
class EntityBehaviour {
public:
    explicit EntityBehaviour(ZombieInHome* owner) : zombie(owner) {}
    virtual ~EntityBehaviour() = default;

    ZombieInHome* zombie;
    AnimatorStateInfo stateAnimator;
    Vector3 currentSpeed{};

    virtual void OnUpdate() {}
    virtual void OnAttack() {}
    virtual bool OnPlayerStrike(const std::string& tag);
    virtual void OnDeath() {}
};

}  // namespace dh
