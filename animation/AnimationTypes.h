#pragma once

namespace dh {

// Registers the curve clip and sprite animation types. Safe to call more than once.
void RegisterAnimationTypes();

}  // namespace dh
