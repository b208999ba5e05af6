/*
 * Forwards to ZombieBarricade's statics and keeps nothing itself: reads take CarriedHealth, writes
 * go through CurrentHealth's reference.
 */
#include "modes/BarricadeRunSeam.h"

#include "modes/ZombieBarricade.h"

namespace dh {

float BarricadeRunSeam::CurrentHealth() const { return ZombieBarricade::CarriedHealth(); }

void BarricadeRunSeam::SetCurrentHealth(float health) { ZombieBarricade::CurrentHealth() = health; }

}  // namespace dh
