#pragma once

namespace dh {

// Registers every type the game's data files may name, layer by layer, then fills every
// seam whose part is in the game (app/GameSeams.cpp).
void RegisterAllTypes();

}  // namespace dh
