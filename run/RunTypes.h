#pragma once

namespace dh {

// Registers the game-run layer's components and the reset of its statics (save store,
// run state). Safe to call more than once.
void RegisterRunTypes();

}  // namespace dh
