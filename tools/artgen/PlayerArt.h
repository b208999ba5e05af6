#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// The player (body without arms, and the two-handed arm), his pistol and shotgun, and
// the whole player aiming each of them.
void DrawPlayerArt(SpriteWriter& out);

}  // namespace dh::artgen
