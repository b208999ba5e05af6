/*
 * Gathers the registration functions of the platform, the game's parts and the publisher's parts
 * into one call, which GameApp::Run makes before it lists or loads scenes.
 */
#include "app/Modules.h"

#include "animation/AnimationTypes.h"
#include "app/GameSeams.h"
#include "characters/CharactersTypes.h"
#include "gore/GoreTypes.h"
#include "gore/blood/BloodTypes.h"
#include "modes/ModesTypes.h"
#include "online/OnlineTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/CoreTypes.h"
#include "platform/framework/FrameworkTypes.h"
#include "platform/host/HostTypes.h"
#include "platform/input/InputTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"
#include "player/PlayerTypes.h"
#include "publisher/services/PublisherServicesTypes.h"
#include "publisher/shell/PublisherShellTypes.h"
#include "publisher/startup/PublisherStartupTypes.h"
#include "publisher/test/PublisherTestTypes.h"
#include "run/RunTypes.h"
#include "screens/ScreensTypes.h"
#include "weapons/WeaponsTypes.h"

namespace dh {

// A new module needs its header above and its call here, or data files cannot name its types. The
// platform core comes first and the seams last, when the types that implement interfaces are
// registered. The publisher functions live in a namespace of their own, hence their prefix.
void RegisterAllTypes() {
    RegisterCoreTypes();
    RegisterRenderTypes();
    RegisterInputTypes();
    RegisterPhysicsTypes();
    RegisterAudioTypes();
    RegisterAnimTypes();
    RegisterUiTypes();
    RegisterAnimationTypes();
    RegisterFrameworkTypes();
    RegisterHostTypes();
    RegisterRunTypes();
    RegisterScreensTypes();
    RegisterGoreTypes();
    RegisterCharactersTypes();
    RegisterBloodTypes();
    RegisterWeaponsTypes();
    RegisterPlayerTypes();
    RegisterModesTypes();
    RegisterOnlineTypes();
    KorvelGame::RegisterPublisherShellTypes();
    KorvelGame::RegisterPublisherServicesTypes();
    KorvelGame::RegisterPublisherStartupTypes();
    KorvelGame::RegisterPublisherTestTypes();
    FillSeams();
}

}  // namespace dh
