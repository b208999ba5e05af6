#include "screens/PlayerWeaponsSeam.h"

namespace dh {

IPlayerWeapons* PlayerWeaponsSeam::player = nullptr;

}  // namespace dh
