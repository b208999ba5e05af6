#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// The room: a whole background (wall, floor, door, window) and its door and window alone.
void DrawRoomArt(SpriteWriter& out);

// The whole room background, for the level art that dresses it differently.
Bitmap RoomPicture();

}  // namespace dh::artgen
