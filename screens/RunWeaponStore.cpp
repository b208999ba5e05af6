/*
 * Answers the run's questions about chosen weapons from the store's shared selection.
 */
#include "screens/RunWeaponStore.h"

#include "screens/StoreWeapons.h"

namespace dh {

std::string RunWeaponStore::MainWeapon() const { return StoreWeapons::MainWeapon(); }
std::string RunWeaponStore::BackupWeapon() const { return StoreWeapons::BackupWeapon(); }

}  // namespace dh
