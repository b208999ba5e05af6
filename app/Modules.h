#pragma once

namespace dh {

// Registers every type the game's data files may name, layer by layer.
void RegisterAllTypes();

}  // namespace dh
