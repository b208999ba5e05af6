#pragma once

#include <vector>

#include "tools/sfxgen/SoundBank.h"

namespace dh::sfxgen {

// A placed mine: the click and two short beeps of its arming, and the dull pop of a
// bounding mine's lifting charge before it bursts.
std::vector<Sound> MakeMineSounds();

}  // namespace dh::sfxgen
