/*
 * Registers the player's components with the type registry, each under a name string and with
 * Behaviour as its base. The render, UI, animation, character and weapon groups are registered
 * first, so a caller gets them along with the player's types through this one call.
 */
#include "player/PlayerTypes.h"

#include "animation/AnimationTypes.h"
#include "characters/CharactersTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"
#include "player/ButtonsControll.h"
#include "player/CameraGame.h"
#include "player/DefaultButtonPositions.h"
#include "player/DesktopControls.h"
#include "player/Player.h"
#include "player/PlayerHud.h"
#include "player/PlayerMove.h"
#include "player/PlayerSkinSwitcher.h"
#include "player/TouchButton.h"
#include "player/TouchButtonDrag.h"
#include "player/TouchButtonPointer.h"
#include "player/WeaponRange.h"
#include "weapons/WeaponsTypes.h"

namespace dh {

void RegisterPlayerTypes() {
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterAnimationTypes();
    RegisterCharactersTypes();
    RegisterWeaponsTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    // The string is given separately from the class, so renaming a class leaves its registered
    // name as it was until the string is edited too. A new component needs its own line here as
    // well as its header above.
    registry.Register<Player, Behaviour>("Player");
    registry.Register<PlayerMove, Behaviour>("PlayerMove");
    registry.Register<PlayerSkinSwitcher, Behaviour>("PlayerSkinSwitcher");
    registry.Register<CameraGame, Behaviour>("CameraGame");
    registry.Register<ButtonsControll, Behaviour>("ButtonsControll");
    registry.Register<DesktopControls, Behaviour>("DesktopControls");
    registry.Register<PlayerHud, Behaviour>("PlayerHud");
    registry.Register<TouchButton, Behaviour>("TouchButton");
    registry.Register<TouchButtonPointer, Behaviour>("TouchButtonPointer");
    registry.Register<TouchButtonDrag, Behaviour>("TouchButtonDrag");
    registry.Register<WeaponRange, Behaviour>("WeaponRange");
}

}  // namespace dh
