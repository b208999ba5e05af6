#pragma once

namespace dh {

// Registers the UI components and the reset of the UI statics. Safe to call more than once.
void RegisterUiTypes();

}  // namespace dh
