#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// The zombie kinds, the person to rescue and the scenery corpses as ragdoll pieces, each
// with the torn-flesh overlays its parts show when hit.
void DrawRagdollArt(SpriteWriter& out);

}  // namespace dh::artgen
