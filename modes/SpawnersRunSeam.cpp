/*
 * Forwards both calls to the static value of ZombiesInRoom and keeps no copy.
 */
#include "modes/SpawnersRunSeam.h"

#include "modes/ZombiesInRoom.h"

namespace dh {

std::string SpawnersRunSeam::CurrentNum() const { return ZombiesInRoom::currentNum(); }

void SpawnersRunSeam::SetCurrentNum(const std::string& text) { ZombiesInRoom::setCurrentNum(text); }

}  // namespace dh
