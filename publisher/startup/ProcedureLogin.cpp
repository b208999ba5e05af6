/*
 * Starts a login, or a switch fetch on a mini-game platform, and leaves when the outcome is known.
 * The login event, a missing component or record, and the timeout all end in Completed. It acts
 * once per entry and picks the next step from the ad component's state.
 */
#include "publisher/startup/ProcedureLogin.h"

#include "platform/core/Log.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/PublisherComponent.h"
#include "publisher/services/SwitchComponent.h"
#include "publisher/shell/LoginCompleteEventArgs.h"
#include "publisher/shell/MiniGameInfo.h"
#include "publisher/shell/MiniGamePlatformBase.h"
#include "publisher/startup/ProcedureSplash.h"
#include "publisher/startup/ProcedureSplashAd.h"

namespace KorvelGame {

void ProcedureLogin::OnEnter(dh::ProcedureManager& machine) {
    StartupProcedure::OnEnter(machine);
    waited = 0.0f;
    done = false;
    // Registered before any request is made, so a reply raised during the request itself is not
    // lost.
    Listen<LoginCompleteEventArgs>([this](const LoginCompleteEventArgs&) { Completed(); });
    AdComponent* ads = PublisherComponent<AdComponent>();
    if (!ads) {
        dh::Log::Warning("ProcedureLogin: 没有 AdComponent, 跳过登录");
        Completed();
        return;
    }
    if (!ads->IsMiniGame()) {
        ads->Login({});
        return;
    }
    SwitchComponent* switches = PublisherComponent<SwitchComponent>();
    const MiniGameInfo* info = GameEntry::MiniGame();
    if (!switches || !info) {
        dh::Log::Warning("ProcedureLogin: 无法获取开关配置");
        Completed();
        return;
    }
    switches->Init(*info);
}

void ProcedureLogin::OnUpdate(dh::ProcedureManager&, float, float realElapseSeconds) {
    waited += realElapseSeconds;
    if (waited < HostWaitSeconds) return;
    dh::Log::Warning("ProcedureLogin: 登录没有回调, 继续启动");
    Completed();
}

void ProcedureLogin::Completed() {
    // The event and the timeout can both lead here; the flag keeps the second from changing
    // procedure again.
    if (done || !Owner()) return;
    done = true;
    AdComponent* ads = PublisherComponent<AdComponent>();
    const bool miniGame = ads && ads->IsMiniGame();
    if (miniGame)
        if (auto* bridge = dynamic_cast<MiniGamePlatformBase*>(ads->CurrentGamePlatform())) bridge->InitUmaSDK();
    // With InitAdSdkAtFirst the splash ad ran before the login, so the logo is next. Otherwise the
    // ad is still to come and is shown if the switch allows it. A mini-game platform goes to the
    // logo in either case.
    if (miniGame || (ads && ads->InitAdSdkAtFirst())) ChangeTo<ProcedureSplash>();
    else if (ads && ads->SwitchEnable()) ChangeTo<ProcedureSplashAd>();
    else ChangeTo<ProcedureSplash>();
}

}  // namespace KorvelGame
