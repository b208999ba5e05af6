#pragma once

namespace dh {

// Registers the damage areas, area components and damage assets, and the reset of the
// damage cache, hole and damage-setting statics; idempotent.
void RegisterGoreTypes();

}  // namespace dh
