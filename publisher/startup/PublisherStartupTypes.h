#pragma once

namespace KorvelGame {

// Registers the start-up procedures, the tables of the standard preload and the
// desktop stand-in of a mini-game platform.
void RegisterPublisherStartupTypes();

}  // namespace KorvelGame
