#include "screens/options/OptionSeams.h"

namespace dh {

IRagdollPools* OptionSeams::ragdolls = nullptr;
IBloodLimits* OptionSeams::blood = nullptr;
IShellsOption* OptionSeams::shells = nullptr;

}  // namespace dh
