/*
 * Fills the type registry with the screen components, each under a string name. The registration
 * functions of the other modules run first, then every screen type is added with Behaviour as its
 * base. No state is kept here: everything goes to those functions and to the one registry that
 * Instance returns.
 */
#include "screens/ScreensTypes.h"

#include "characters/CharactersTypes.h"
#include "gore/GoreTypes.h"
#include "gore/blood/BloodTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UiTypes.h"
#include "publisher/services/PublisherServicesTypes.h"
#include "run/RunTypes.h"
#include "screens/BuyingLives.h"
#include "screens/DisplayMoney.h"
#include "screens/RepairBarricade.h"
#include "screens/SelectWeapons.h"
#include "screens/StoreLives.h"
#include "screens/StoreWeapons.h"
#include "screens/WeaponElementList.h"
#include "screens/WeaponGrid.h"
#include "screens/WeaponOfStore.h"
#include "screens/controls/EditorControlls.h"
#include "screens/help/DeviceWording.h"
#include "screens/help/GameModeHelp.h"
#include "screens/help/HowToPlay.h"
#include "screens/help/ShareImage.h"
#include "screens/help/Showfall.h"
#include "screens/menus/GameMenu.h"
#include "screens/menus/GamePause.h"
#include "screens/menus/GameResult.h"
#include "screens/menus/GameResultVariable.h"
#include "screens/menus/ScreenMenu.h"
#include "screens/options/SettingsGame.h"
#include "screens/options/WindowOptions.h"
#include "screens/transitions/LoadingGameObject.h"
#include "screens/transitions/LoadingOnStart.h"
#include "screens/transitions/ScreenApperance.h"
#include "screens/transitions/ScreenTitleLevel.h"
#include "screens/transitions/SwitchUI.h"
#include "weapons/WeaponsTypes.h"

namespace dh {

// A new screen component needs a Register line here and its header included above, since the class
// is a template argument. Modules come first, with core at their head, and the screens last, so
// the types they build on are handled before them.
void RegisterScreensTypes() {
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterAudioTypes();
    RegisterRunTypes();
    RegisterGoreTypes();
    RegisterBloodTypes();
    RegisterCharactersTypes();
    RegisterWeaponsTypes();
    // This function sits in a namespace of its own, hence the qualified call among the plain ones.
    KorvelGame::RegisterPublisherServicesTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    // Each string repeats its class name letter for letter, odd spellings included:
    // ScreenApperance and EditorControlls have to be written that way wherever the type is asked
    // for by name. Changing a string changes the name the type is registered under, even if the
    // class stays as it is.
    registry.Register<StoreWeapons, Behaviour>("StoreWeapons");
    registry.Register<WeaponOfStore, Behaviour>("WeaponOfStore");
    registry.Register<WeaponGrid, Behaviour>("WeaponGrid");
    registry.Register<StoreLives, Behaviour>("StoreLives");
    registry.Register<RepairBarricade, Behaviour>("RepairBarricade");
    registry.Register<BuyingLives, Behaviour>("BuyingLives");
    registry.Register<DisplayMoney, Behaviour>("DisplayMoney");
    registry.Register<SelectWeapons, Behaviour>("SelectWeapons");
    registry.Register<WeaponElementList, Behaviour>("WeaponElementList");
    registry.Register<SettingsGame, Behaviour>("SettingsGame");
    registry.Register<WindowOptions, Behaviour>("WindowOptions");
    registry.Register<DeviceWording, Behaviour>("DeviceWording");
    registry.Register<ScreenMenu, Behaviour>("ScreenMenu");
    registry.Register<GameMenu, Behaviour>("GameMenu");
    registry.Register<GamePause, Behaviour>("GamePause");
    registry.Register<GameResult, Behaviour>("GameResult");
    registry.Register<GameResultVariable, Behaviour>("GameResultVariable");
    registry.Register<ScreenApperance, Behaviour>("ScreenApperance");
    registry.Register<ScreenTitleLevel, Behaviour>("ScreenTitleLevel");
    registry.Register<SwitchUI, Behaviour>("SwitchUI");
    registry.Register<LoadingGameObject, Behaviour>("LoadingGameObject");
    registry.Register<LoadingOnStart, Behaviour>("LoadingOnStart");
    registry.Register<EditorControlls, Behaviour>("EditorControlls");
    registry.Register<HowToPlay, Behaviour>("HowToPlay");
    registry.Register<GameModeHelp, Behaviour>("GameModeHelp");
    registry.Register<ShareImage, Behaviour>("ShareImage");
    registry.Register<Showfall, Behaviour>("Showfall");
}

}  // namespace dh
