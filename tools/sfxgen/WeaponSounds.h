#pragma once

#include <vector>

#include "tools/sfxgen/SoundBank.h"

namespace dh::sfxgen {

// Each weapon's shot and the steps of its reload, and what its projectiles sound like:
// magazines out and in, slides, pumps, shells pushed in, strings, rockets, blasts, flames.
std::vector<Sound> MakeWeaponSounds();

}  // namespace dh::sfxgen
