#pragma once

namespace dh {

// Registers the player's components and the reset of its statics.
void RegisterPlayerTypes();

}  // namespace dh
