#include "app/GameSeams.h"

#include "characters/ICartridgeWeapon.h"
#include "characters/IWeaponCartridgeEntity.h"
#include "characters/IWeaponEffectsHits.h"
#include "gore/areas/IAnimationAreaZombie.h"
#include "gore/sprites/IScreenLoadingGame.h"
#include "modes/BarricadeRunSeam.h"
#include "platform/core/Object.h"
#include "run/IWeaponStore.h"
#include "run/RunSeams.h"
#include "screens/RunWeaponStore.h"
#include "screens/menus/MenusRunSeam.h"

namespace dh {

namespace {

// Casts across to I, which need not be related to Object by declaration; the pointer form yields
// null instead of throwing when the object lacks it.
template <class I>
bool Implements(const Object& object) {
    return dynamic_cast<const I*>(&object) != nullptr;
}

// Interfaces that lower layers call and components of a part implement; each is filled
// once a registered type implements it. Made here, they join the list of every seam.
const InterfaceSeam seamsByInterface[] = {
    {"IAnimationAreaZombie", "the zombie body", Implements<IAnimationAreaZombie>},
    {"ICartridgeWeapon", "the weapon in the player's hands", Implements<ICartridgeWeapon>},
    {"IWeaponCartridgeEntity", "the shootable entity", Implements<IWeaponCartridgeEntity>},
    {"IWeaponEffectsHits", "the hit-effect table", Implements<IWeaponEffectsHits>},
    {"IScreenLoadingGame", "a loading step", Implements<IScreenLoadingGame>},
    {"ILoadingScreen", "the loading screen", Implements<ILoadingScreen>},
    {"IWeaponStore", "the start screen's weapon store", Implements<IWeaponStore>},
    {"IScreenSwitcher", "the menus' screen switcher", Implements<IScreenSwitcher>},
};

}  // namespace

void FillSeams() {
    static RunWeaponStore weaponStore;
    RunSeams::weaponStore.Fill(&weaponStore);
    static MenusRunSeam menus;
    RunSeams::menus.Fill(&menus);
    static BarricadeRunSeam barricade;
    RunSeams::barricade.Fill(&barricade);
}

}  // namespace dh
