#pragma once

#include "run/RunSeams.h"

namespace dh {

// Hands the barricade's health between the game run and the barricade mode.
class BarricadeRunSeam final : public IRunBarricade {
public:
    float CurrentHealth() const override;
    void SetCurrentHealth(float health) override;
};

}  // namespace dh
