#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// The training dummy: a stuffed canvas mannequin on a wooden stand, in pieces for its bodies.
void DrawDummyArt(SpriteWriter& out);

}  // namespace dh::artgen
