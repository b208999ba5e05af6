#pragma once

namespace dh {

// Registers the animation platform's types. Safe to call more than once.
void RegisterAnimTypes();

}  // namespace dh
