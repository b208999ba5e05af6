#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// The zombie kind in two skins: its six body parts, a walk and an attack flip-book, and a
// standing body at four stages of damage.
void DrawZombieArt(SpriteWriter& out);

}  // namespace dh::artgen
