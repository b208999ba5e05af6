/*
 * Defines the seams the run calls through, each with its name and a description.
 */
#include "run/RunSeams.h"

namespace dh {

Seam<IRunWeaponStore> RunSeams::weaponStore("RunSeams::weaponStore", "the weapon store");
Seam<IRunMenus> RunSeams::menus("RunSeams::menus", "the menus");
Seam<IRunBarricade> RunSeams::barricade("RunSeams::barricade", "the barricade");

}  // namespace dh
