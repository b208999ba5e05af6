#pragma once

namespace dh {

// Registers the weapon, cartridge, shell and effect types and the reset of the weapon
// options; idempotent.
void RegisterWeaponsTypes();

}  // namespace dh
