/*
 * Enters the types of the game modes in the type registry under their string names, after the
 * groups they are listed with: run, characters, player and screens. One call does it all, and each
 * behaviour has its own line pairing class, base and name.
 */
#include "modes/ModesTypes.h"

#include "characters/CharactersTypes.h"
#include "modes/CorridorScene.h"
#include "modes/Door.h"
#include "modes/GameSavingPeople.h"
#include "modes/InteractionArea.h"
#include "modes/ManagerZombies.h"
#include "modes/RenderSignalArea.h"
#include "modes/ResultClearingRoom.h"
#include "modes/ResultNextCorridor.h"
#include "modes/SettingsStartGame.h"
#include "modes/TrainingManager.h"
#include "modes/ZombieBarricade.h"
#include "modes/ZombiesAreaWave.h"
#include "modes/ZombiesCrowd.h"
#include "modes/ZombiesInRoom.h"
#include "modes/decoration/BackgroundGenerator.h"
#include "modes/decoration/BackgroundImage.h"
#include "modes/decoration/BackgroundMoveSky.h"
#include "modes/decoration/BackgroundRandom.h"
#include "modes/decoration/BackgroundRepeat.h"
#include "modes/decoration/SpriteCorridor.h"
#include "modes/decoration/SpriteRoom.h"
#include "modes/minefield/Mine.h"
#include "modes/minefield/MineLayer.h"
#include "modes/minefield/MinefiledScreen.h"
#include "platform/core/TypeRegistry.h"
#include "player/PlayerTypes.h"
#include "run/RunTypes.h"
#include "screens/ScreensTypes.h"

namespace dh {

// Nothing here is found automatically: a new behaviour of the modes needs its include above and a
// line below. The four other groups are registered by this call too, so a caller gets them along
// with the modes.
void RegisterModesTypes() {
    RegisterRunTypes();
    RegisterCharactersTypes();
    RegisterPlayerTypes();
    RegisterScreensTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<SettingsStartGame, Behaviour>("SettingsStartGame");
    // Behaviour is the only base named here; the class also implements IZombieListener, which this
    // line does not mention.
    registry.Register<ManagerZombies, Behaviour>("ManagerZombies");
    registry.Register<ZombiesInRoom, Behaviour>("ZombiesInRoom");
    registry.Register<CorridorScene, Behaviour>("CorridorScene");
    registry.Register<TrainingManager, Behaviour>("TrainingManager");
    registry.Register<InteractionArea, Behaviour>("InteractionArea");
    registry.Register<RenderSignalArea, Behaviour>("RenderSignalArea");
    registry.Register<Door, Behaviour>("Door");
    registry.Register<ResultClearingRoom, Behaviour>("ResultClearingRoom");
    // As with RenderSignalArea, the IInteractionArea side of the class is not part of the
    // registration.
    registry.Register<ResultNextCorridor, Behaviour>("ResultNextCorridor");
    registry.Register<ZombieBarricade, Behaviour>("ZombieBarricade");
    registry.Register<ZombiesAreaWave, Behaviour>("ZombiesAreaWave");
    registry.Register<ZombiesCrowd, Behaviour>("ZombiesCrowd");
    registry.Register<GameSavingPeople, Behaviour>("GameSavingPeople");
    // The string repeats the spelling of the class, letter for letter. The two are separate texts,
    // so renaming the class does not change the registered name.
    registry.Register<MinefiledScreen, Behaviour>("MinefiledScreen");
    registry.Register<SpriteRoom, Behaviour>("SpriteRoom");
    registry.Register<SpriteCorridor, Behaviour>("SpriteCorridor");
    registry.Register<BackgroundRandom, Behaviour>("BackgroundRandom");
    registry.Register<BackgroundGenerator, Behaviour>("BackgroundGenerator");
    registry.Register<BackgroundRepeat, Behaviour>("BackgroundRepeat");
    registry.Register<BackgroundImage, Behaviour>("BackgroundImage");
    registry.Register<BackgroundMoveSky, Behaviour>("BackgroundMoveSky");
    registry.Register<Mine, Behaviour>("Mine");
    registry.Register<MineLayer, Behaviour>("MineLayer");
}

}  // namespace dh
