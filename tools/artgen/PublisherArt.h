#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// The publisher's start-up pictures: its logo, the age rating badges and the ring of the
// connection screen.
void DrawPublisherArt(SpriteWriter& out);

}  // namespace dh::artgen
