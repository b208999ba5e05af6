#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// The desktop icon: a skull on a dark tile, bleeding from the top.
void DrawIconArt(SpriteWriter& out);

}  // namespace dh::artgen
