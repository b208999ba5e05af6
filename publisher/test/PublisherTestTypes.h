#pragma once

namespace KorvelGame {

// Registers the advertisement test scene, the inert banner and the hidden scene entry.
void RegisterPublisherTestTypes();

}  // namespace KorvelGame
