#include "run/LevelPlayer.h"

namespace dh {

ILevelPlayer* LevelPlayer::seam = nullptr;

}  // namespace dh
