#include "publisher/services/PublisherServicesTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "publisher/services/ThrottleManager.h"

namespace KorvelGame {

void RegisterPublisherServicesTypes() {
    dh::RegisterCoreTypes();
    dh::TypeRegistry& registry = dh::TypeRegistry::Instance();
    registry.Register<ThrottleManager, dh::Behaviour>("KorvelGame.ThrottleManager");
    registry.AddStaticReset("publisher_services", [] { ThrottleManager::ResetInstance(); });
}

}  // namespace KorvelGame
