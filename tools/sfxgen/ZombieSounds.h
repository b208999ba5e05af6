#pragma once

#include <vector>

#include "tools/sfxgen/SoundBank.h"

namespace dh::sfxgen {

// The voices and the body sounds of zombies and the people among them: rage, pain, strike,
// eating, death, severing, falling bodies, and blood sprayed and splashed.
std::vector<Sound> MakeZombieSounds();

}  // namespace dh::sfxgen
