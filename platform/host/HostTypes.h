#pragma once

namespace dh {

// Registers the reset of the host statics (activity and desktop simulator). Safe to call
// more than once.
void RegisterHostTypes();

}  // namespace dh
