/*
 * Defines the storage for the static seam its header declares.
 */
#include "screens/PlayerWeaponsSeam.h"

namespace dh {

Seam<IPlayerWeapons> PlayerWeaponsSeam::player("PlayerWeaponsSeam::player", "the player");

}  // namespace dh
