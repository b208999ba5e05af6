#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// What makes the room levels differ: wall skins of the room, and the decorations and
// furniture the levels pick from when they load.
void DrawLevelArt(SpriteWriter& out);

}  // namespace dh::artgen
