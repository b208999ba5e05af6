#include "modes/BarricadeRunSeam.h"

#include "modes/ZombieBarricade.h"

namespace dh {

// A run that never set the health has a whole barricade.
float BarricadeRunSeam::CurrentHealth() const {
    return ZombieBarricade::currentHealth < 0.0f ? ZombieBarricade::maxHealth : ZombieBarricade::currentHealth;
}

void BarricadeRunSeam::SetCurrentHealth(float health) { ZombieBarricade::currentHealth = health; }

}  // namespace dh
