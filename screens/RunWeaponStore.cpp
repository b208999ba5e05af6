/*
 * Forwards each call to the static side of StoreWeapons and holds no state itself, so every
 * instance gives the same view.
 */
#include "screens/RunWeaponStore.h"

#include "screens/StoreWeapons.h"

namespace dh {

int RunWeaponStore::Balance() const { return StoreWeapons::Money(); }
void RunWeaponStore::SetBalance(int balance) { StoreWeapons::Money(balance); }
std::string RunWeaponStore::MainWeapon() const { return StoreWeapons::mainWeapon; }
std::string RunWeaponStore::BackupWeapon() const { return StoreWeapons::backupWeapon; }
void RunWeaponStore::Reset() { StoreWeapons::Reset(); }

}  // namespace dh
