#pragma once

namespace dh {

// Fills every seam whose part is in the game with that part.
void FillSeams();

}  // namespace dh
