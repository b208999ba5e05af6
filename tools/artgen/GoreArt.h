#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// Bullet holes (the cut-out alpha and its blood rim for bodies, a decal for walls), blood
// splats, and the blood drop and meat chunk particles.
void DrawGoreArt(SpriteWriter& out);

}  // namespace dh::artgen
