#pragma once

#include <string>
#include <vector>

#include "tools/sfxgen/Synth.h"

namespace dh::sfxgen {

struct Sound {
    std::string name;
    Signal samples;
};

// Every sound the game ships with: shots, reload, shell, zombie voices, impacts, UI.
std::vector<Sound> MakeSounds();

}  // namespace dh::sfxgen
