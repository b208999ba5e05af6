#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// Furniture and clutter that stands in the rooms: crate, barrel, table.
void DrawPropArt(SpriteWriter& out);

}  // namespace dh::artgen
