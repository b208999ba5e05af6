#pragma once

namespace dh {

// Registers the input layer's static reset; idempotent.
void RegisterInputTypes();

}  // namespace dh
