#pragma once

namespace dh {

// Registers the store, lives and in-level weapon screens, fills the game run's weapon-store seam and adds
// the reset of the store's shared state. Safe to call more than once.
void RegisterScreensTypes();

}  // namespace dh
