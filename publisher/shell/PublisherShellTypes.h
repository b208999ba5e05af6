#pragma once

namespace KorvelGame {

// Registers the publisher shell's components, assets, table rows and procedure base,
// the "publisher" text asset loader and the reset of the shell's statics. Safe to call
// more than once.
void RegisterPublisherShellTypes();

}  // namespace KorvelGame
