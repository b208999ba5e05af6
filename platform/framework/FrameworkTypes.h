#pragma once

namespace dh {

// Registers the framework's components and the reset of its services. Safe to call
// more than once.
void RegisterFrameworkTypes();

}  // namespace dh
