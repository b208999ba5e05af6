/*
 * Gives the ad component on the same object the desktop platform when the configured type calls
 * for one; otherwise the component is left as it is.
 */
#include "publisher/startup/DesktopMiniGameRuntime.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "publisher/services/AdComponent.h"
#include "publisher/startup/DesktopMiniGamePlatform.h"

namespace KorvelGame {

void DesktopMiniGameRuntime::Awake() {
    AdComponent* ads = GetGameObject().GetComponent<AdComponent>();
    if (!ads) {
        dh::Log::Warning("DesktopMiniGameRuntime: 根对象上没有 AdComponent");
        return;
    }
    // Relies on the order of GamePlatform: OppoMiniGame and every later value take the desktop
    // bridge.
    if (ads->m_CurrentGamePlatformType >= GamePlatform::OppoMiniGame)
        ads->SetCurrentGamePlatform(std::make_unique<DesktopMiniGamePlatform>());
}

}  // namespace KorvelGame
