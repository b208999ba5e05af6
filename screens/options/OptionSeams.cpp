#include "screens/options/OptionSeams.h"

namespace dh {

Seam<IRagdollPools> OptionSeams::ragdolls("OptionSeams::ragdolls", "the zombie body's ragdoll pool");
Seam<IShellsOption> OptionSeams::shells("OptionSeams::shells", "the weapons' shells");

}  // namespace dh
