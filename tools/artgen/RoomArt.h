#pragma once

#include <functional>

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// The room: a whole background (wall, floor, door, window) and its door and window alone.
void DrawRoomArt(SpriteWriter& out);

// The whole room background, for the level art that dresses it differently: `repaintWall`
// works on the bare wall before the floor, window and door go up. An open window lets what
// is drawn behind the room show through its pane.
Bitmap RoomPicture(const std::function<void(Bitmap&)>& repaintWall = {}, bool openWindow = false);

}  // namespace dh::artgen
