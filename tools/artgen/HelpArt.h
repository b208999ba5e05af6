#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// The help screens' pictures: flakes of ash that drift over the menus.
void DrawHelpArt(SpriteWriter& out);

}  // namespace dh::artgen
