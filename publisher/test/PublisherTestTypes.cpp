/*
 * Registers three scene components by name, each directly under Behaviour, once the services types
 * are in. Unlike RegisterPublisherStartupTypes it keeps no flag of its own, so each call runs the
 * registrations again.
 */
#include "publisher/test/PublisherTestTypes.h"

#include "platform/core/TypeRegistry.h"
#include "publisher/services/PublisherServicesTypes.h"
#include "publisher/test/BannerAppodeal.h"
#include "publisher/test/HiddenSceneEntry.h"
#include "publisher/test/UselessScene.h"

namespace KorvelGame {

void RegisterPublisherTestTypes() {
    RegisterPublisherServicesTypes();
    dh::TypeRegistry& registry = dh::TypeRegistry::Instance();
    registry.Register<UselessScene, dh::Behaviour>("KorvelGame.UselessScene");
    registry.Register<BannerAppodeal, dh::Behaviour>("KorvelGame.BannerAppodeal");
    registry.Register<HiddenSceneEntry, dh::Behaviour>("KorvelGame.HiddenSceneEntry");
}

}  // namespace KorvelGame
