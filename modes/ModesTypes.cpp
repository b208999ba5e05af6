#include "modes/ModesTypes.h"

#include "characters/CharactersTypes.h"
#include "modes/ManagerZombies.h"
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
    registry.AddStaticReset("modes", [] {
        ManagerZombies::ResetStatics();
        ZombiesInRoom::ResetStatics();
    });
}

}  // namespace dh
