#pragma once

namespace dh {

// Registers the spawner, the mode controllers and the room decorations, and fills the
// run's seams they own.
void RegisterModesTypes();

}  // namespace dh
