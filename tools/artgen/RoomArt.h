#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// The room: a whole background (wall, floor, door, window) and its door and window alone.
void DrawRoomArt(SpriteWriter& out);

}  // namespace dh::artgen
