#pragma once

#include "platform/core/Seam.h"

namespace dh {

// What the options reach in parts built after them.

// The zombie ragdoll pool and the test-dummy pool.
class IRagdollPools {
public:
    virtual ~IRagdollPools() = default;
    virtual void SetMaxRagdolls(int zombies, int dummies) = 0;
};

// Filled by the game's composition root.
struct OptionSeams {
    static Seam<IRagdollPools> ragdolls;
};

}  // namespace dh
