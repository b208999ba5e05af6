#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// The decals stamped into copies of body-part sprites while a level loads: wet wounds laid
// over the colour, holes that clear the alpha (white keeps, black removes), and the pair for
// the edges of a body cut in two.
void DrawDamageDecalArt(SpriteWriter& out);

}  // namespace dh::artgen
