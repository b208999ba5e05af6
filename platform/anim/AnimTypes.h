#pragma once

namespace dh {

// Registers Animator and AnimatorController. Safe to call more than once.
void RegisterAnimTypes();

}  // namespace dh
