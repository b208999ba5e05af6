#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// The mines a player places in a level (PMN, OZM-72, TM-62) with the glow of their arming
// light, and the mine control's icons.
void DrawMineArt(SpriteWriter& out);

}  // namespace dh::artgen
