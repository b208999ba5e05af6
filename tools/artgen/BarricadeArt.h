#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// The barricade mode's wall of planks and furniture in its stages from whole to fallen,
// and the bar of its health indicator.
void DrawBarricadeArt(SpriteWriter& out);

}  // namespace dh::artgen
