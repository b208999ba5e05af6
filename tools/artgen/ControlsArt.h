#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// The in-level touch controls: walk arrows, kick, reload, weapon switch, and the health bar.
void DrawControlsArt(SpriteWriter& out);

}  // namespace dh::artgen
