#include "modes/ModesTypes.h"

#include "characters/CharactersTypes.h"
#include "modes/CorridorScene.h"
#include "modes/ManagerZombies.h"
#include "modes/decoration/BackgroundGenerator.h"
#include "modes/decoration/BackgroundImage.h"
#include "modes/decoration/BackgroundRandom.h"
#include "modes/decoration/BackgroundRepeat.h"
#include "modes/decoration/SpriteCorridor.h"
#include "modes/decoration/SpriteRoom.h"
#include "modes/decoration/SpriteRoomInfo.h"
#include "modes/ZombiesInRoom.h"
#include "platform/core/TypeRegistry.h"
#include "run/RunTypes.h"
#include "screens/ScreensTypes.h"

namespace dh {

void RegisterModesTypes() {
    RegisterRunTypes();
    RegisterCharactersTypes();
    RegisterScreensTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<ManagerZombies, Behaviour>("ManagerZombies");
    registry.Register<ZombiesInRoom, Behaviour>("ZombiesInRoom");
    registry.Register<CorridorScene, Behaviour>("CorridorScene");
    registry.Register<SpriteRoom, Behaviour>("SpriteRoom");
    registry.Register<SpriteCorridor, Behaviour>("SpriteCorridor");
    registry.Register<BackgroundRandom, Behaviour>("BackgroundRandom");
    registry.Register<BackgroundGenerator, Behaviour>("BackgroundGenerator");
    registry.Register<BackgroundRepeat, Behaviour>("BackgroundRepeat");
    registry.Register<BackgroundImage, Behaviour>("BackgroundImage");
    registry.AddStaticReset("modes", [] {
        ManagerZombies::ResetStatics();
        ZombiesInRoom::ResetStatics();
        SpriteRoom::ResetStatics();
        SpriteRoomInfo::Reset();
        SpriteCorridor::ResetStatics();
        BackgroundRandom::ResetStatics();
    });
}

}  // namespace dh
