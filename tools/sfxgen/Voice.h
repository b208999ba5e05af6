#pragma once

#include <cstdint>

#include "tools/sfxgen/Synth.h"

namespace dh::sfxgen {

// A voice: a buzzing throat at `pitch` gliding by `glide` (a fraction) over the sound,
// chopped by `growl` (0..1), shaped by two mouth resonances, with breath.
Signal Groan(float seconds, float pitch, float glide, float growl, float vowelA, float vowelB, std::uint32_t seed);

}  // namespace dh::sfxgen
