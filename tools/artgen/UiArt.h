#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// Interface pieces (nine-slice button and panel, slider parts, life and coin icons) and
// the game's logo.
void DrawUiArt(SpriteWriter& out);

}  // namespace dh::artgen
