#include "publisher/services/PublisherServicesTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/DefaultHeartbeatHelper.h"
#include "publisher/services/DefaultSwitchHelper.h"
#include "publisher/services/HeartbeatComponent.h"
#include "publisher/services/HeartbeatHelperBase.h"
#include "publisher/services/SceneModeNativeAd.h"
#include "publisher/services/SwitchComponent.h"
#include "publisher/services/SwitchHelperBase.h"
#include "publisher/services/ThrottleManager.h"
#include "publisher/services/VideoIcon.h"
#include "publisher/services/XORUtil.h"
#include "publisher/shell/PublisherShellTypes.h"
#include "run/RunTypes.h"

namespace KorvelGame {

void RegisterPublisherServicesTypes() {
    // The shell's registration may come back here; once is enough.
    static bool registered = false;
    if (registered) return;
    registered = true;
    dh::RegisterCoreTypes();
    dh::RegisterRunTypes();
    RegisterPublisherShellTypes();
    dh::TypeRegistry& registry = dh::TypeRegistry::Instance();
    registry.Register<ThrottleManager, dh::Behaviour>("KorvelGame.ThrottleManager");
    registry.Register<SwitchHelperBase, dh::Behaviour>("KorvelGame.SwitchHelperBase");
    registry.Register<DefaultSwitchHelper, SwitchHelperBase>("KorvelGame.DefaultSwitchHelper");
    registry.Register<SwitchComponent, dh::Behaviour>("KorvelGame.SwitchComponent");
    registry.Register<HeartbeatHelperBase, dh::Behaviour>("KorvelGame.HeartbeatHelperBase");
    registry.Register<DefaultHeartbeatHelper, HeartbeatHelperBase>("KorvelGame.DefaultHeartbeatHelper");
    registry.Register<HeartbeatComponent, dh::Behaviour>("KorvelGame.HeartbeatComponent");
    registry.Register<AdComponent, dh::Behaviour>("KorvelGame.AdComponent");
    registry.Register<VideoIcon, dh::Behaviour>("KorvelGame.VideoIcon");
    registry.Register<SceneModeNativeAd, dh::Behaviour>("KorvelGame.SceneModeNativeAd");
    // The cipher of the publisher's requests is set once per process.
    registry.AddStaticReset("publisher_services", [] { XORUtil::Reset(); });
}

}  // namespace KorvelGame
