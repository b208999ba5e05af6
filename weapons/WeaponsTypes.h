#pragma once

namespace dh {

// Registers the cartridge types and the reset of the hit-effects switch; idempotent.
void RegisterWeaponsTypes();

}  // namespace dh
