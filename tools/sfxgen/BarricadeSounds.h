#pragma once

#include <vector>

#include "tools/sfxgen/SoundBank.h"

namespace dh::sfxgen {

// The barricade taking blows and giving way: a dull knock on planks with a creak, and the
// splintering crash of the whole wall coming down.
std::vector<Sound> MakeBarricadeSounds();

}  // namespace dh::sfxgen
