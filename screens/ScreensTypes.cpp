#include "screens/ScreensTypes.h"

#include "characters/CharactersTypes.h"
#include "gore/GoreTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UiTypes.h"
#include "publisher/services/PublisherServicesTypes.h"
#include "run/RunTypes.h"
#include "screens/BuyingLives.h"
#include "screens/DisplayMoney.h"
#include "screens/SelectWeapons.h"
#include "screens/StoreLives.h"
#include "screens/StoreWeapons.h"
#include "screens/WeaponElementList.h"
#include "screens/WeaponGrid.h"
#include "screens/WeaponOfStore.h"
#include "screens/options/SettingsGame.h"

namespace dh {

void RegisterScreensTypes() {
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterAudioTypes();
    RegisterRunTypes();
    RegisterGoreTypes();
    RegisterCharactersTypes();
    KorvelGame::RegisterPublisherServicesTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<StoreWeapons, Behaviour>("StoreWeapons");
    registry.Register<WeaponOfStore, Behaviour>("WeaponOfStore");
    registry.Register<WeaponGrid, Behaviour>("WeaponGrid");
    registry.Register<StoreLives, Behaviour>("StoreLives");
    registry.Register<BuyingLives, Behaviour>("BuyingLives");
    registry.Register<DisplayMoney, Behaviour>("DisplayMoney");
    registry.Register<SelectWeapons, Behaviour>("SelectWeapons");
    registry.Register<WeaponElementList, Behaviour>("WeaponElementList");
    registry.Register<SettingsGame, Behaviour>("SettingsGame");
    registry.AddStaticReset("screens", [] {
        StoreWeapons::ResetStatics();
        BuyingLives::numButtons = 0;
    });
}

}  // namespace dh
