/*
 * Makes the online components known to the type registry. The core, UI, audio and run types are
 * registered first, then each component under its name with Behaviour as its base, and last comes
 * a reset for the state the online classes keep in statics.
 */
#include "online/OnlineTypes.h"

#include "online/ElementHighscores.h"
#include "online/HighscoreCheck.h"
#include "online/Highscores.h"
#include "online/ListLastBestPlayers.h"
#include "online/OnlineRequests.h"
#include "online/PlayerPrefs.h"
#include "online/PressHandler.h"
#include "online/ScreenNewVersion.h"
#include "online/SendHighscores.h"
#include "online/SendResultLater.h"
#include "online/UrlOpener.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UiTypes.h"
#include "run/RunTypes.h"

namespace dh {

void RegisterOnlineTypes() {
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterAudioTypes();
    RegisterRunTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<ElementHighscores, Behaviour>("ElementHighscores");
    registry.Register<Highscores, Behaviour>("Highscores");
    registry.Register<PressHandler, Behaviour>("PressHandler");
    registry.Register<SendHighscores, Behaviour>("SendHighscores");
    registry.Register<ScreenNewVersion, Behaviour>("ScreenNewVersion");
    registry.Register<SendResultLater, Behaviour>("SendResultLater");
    registry.Register<ListLastBestPlayers, Behaviour>("ListLastBestPlayers");
    // The network client, the settings file and the opener belong to the process; a test
    // starts them afresh.
    registry.AddStaticReset("online", [] {
        OnlineRequests::Reset();
        // Forgets the values in memory without saving them; the next access reads the file again.
        // A test that needs its preferences kept must call Save before the reset.
        PlayerPrefs::Reset();
        HighscoreCheck::Reset();
        UrlOpener::Reset();
    });
}

}  // namespace dh
