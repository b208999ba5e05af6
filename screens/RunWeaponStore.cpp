#include "screens/RunWeaponStore.h"

#include "screens/StoreWeapons.h"

namespace dh {

std::string RunWeaponStore::MainWeapon() const { return StoreWeapons::mainWeapon; }
std::string RunWeaponStore::BackupWeapon() const { return StoreWeapons::backupWeapon; }

}  // namespace dh
