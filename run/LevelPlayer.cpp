/*
 * Defines the one seam through which the level's player is reached.
 */
#include "run/LevelPlayer.h"

namespace dh {

Seam<ILevelPlayer> LevelPlayer::seam("LevelPlayer::seam", "the player of the level");

}  // namespace dh
