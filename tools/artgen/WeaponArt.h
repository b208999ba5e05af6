#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// The weapons in hand and their moving parts, store icons, shells, magazines, muzzle
// flashes and smoke, arrows, rockets, the explosion and the flames.
void DrawWeaponArt(SpriteWriter& out);

}  // namespace dh::artgen
