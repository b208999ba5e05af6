#pragma once

namespace KorvelGame {

// Registers the publisher services' components and the reset of their statics.
// Safe to call more than once.
void RegisterPublisherServicesTypes();

}  // namespace KorvelGame
