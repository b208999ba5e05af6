#pragma once

namespace dh {

// Registers the engine's own types (Transform, GameObject, Behaviour) and the reset of
// the engine's statics. Safe to call more than once.
void RegisterCoreTypes();

}  // namespace dh
