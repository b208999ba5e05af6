#pragma once

namespace dh {

// Registers the highscore and version-check components, fills the game run's highscore
// seam and adds the reset of the layer's statics. Safe to call more than once.
void RegisterOnlineTypes();

}  // namespace dh
