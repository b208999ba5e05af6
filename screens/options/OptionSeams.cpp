/*
 * Defines the static Seam that holds the ragdoll pools' interface.
 */
#include "screens/options/OptionSeams.h"

namespace dh {

Seam<IRagdollPools> OptionSeams::ragdolls("OptionSeams::ragdolls", "the zombie body's ragdoll pool");

}  // namespace dh
