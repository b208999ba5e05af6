#include "run/RunTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UiTypes.h"
#include "run/EventSimpleLocalisation.h"
#include "run/PlayerPrefsFile.h"
#include "run/SettingsStartGame.h"
#include "run/SimpleLocalisation.h"

namespace dh {

void RegisterRunTypes() {
    RegisterCoreTypes();
    RegisterUiTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<SettingsStartGame, Behaviour>("SettingsStartGame");
    registry.Register<SimpleLocalisation, Behaviour>("SimpleLocalisation");
    registry.Register<EventSimpleLocalisation, Behaviour>("EventSimpleLocalisation");
    registry.AddStaticReset("run", [] {
        PlayerPrefsFile::Reset();
        SettingsStartGame::ResetStatics();
    });
}

}  // namespace dh
