#pragma once

namespace dh {

// Registers blood, meat, smoke, wounds, decals and the hit-effect tables (with the gore
// and character types they build on), and the reset of their pools; idempotent.
void RegisterBloodTypes();

}  // namespace dh
