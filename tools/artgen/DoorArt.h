#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// The corridor's doors, the mark left where a cleared room's door was, and the exit sign.
void DrawDoorArt(SpriteWriter& out);

}  // namespace dh::artgen
