#pragma once

namespace dh {

// Registers the physics components and assets, the "physics" asset loader and the
// reset of the physics statics. Safe to call more than once.
void RegisterPhysicsTypes();

}  // namespace dh
