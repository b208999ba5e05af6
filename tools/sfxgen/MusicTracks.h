#pragma once

#include <vector>

#include "tools/sfxgen/SoundBank.h"

namespace dh::sfxgen {

// The two loops of the game's music: a slow, dark menu theme and a driving fight loop.
std::vector<Sound> MakeMusic();

}  // namespace dh::sfxgen
