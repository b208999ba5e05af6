#pragma once

namespace KorvelGame {

// Registers the publisher's forms, buttons and markers, and the reset of their statics.
void RegisterPublisherFormsTypes();

}  // namespace KorvelGame
