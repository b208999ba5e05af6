/*
 * Shows the splash ad and goes on at its finished event or after HostWaitSeconds. Without an ad
 * component nothing is shown and the timeout alone moves the chain on.
 */
#include "publisher/startup/ProcedureSplashAd.h"

#include "platform/core/Log.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/PublisherComponent.h"
#include "publisher/shell/ShowSplashAdFinishedEventArgs.h"
#include "publisher/startup/ProcedureLogin.h"
#include "publisher/startup/ProcedureSplash.h"

namespace KorvelGame {

void ProcedureSplashAd::OnEnter(dh::ProcedureManager& machine) {
    StartupProcedure::OnEnter(machine);
    waited = 0.0f;
    // Registered before the ad is requested, so an event raised during the call is not missed.
    Listen<ShowSplashAdFinishedEventArgs>([this](const ShowSplashAdFinishedEventArgs& e) {
        if (e.IsFinished) EnterNext();
    });
    if (AdComponent* ads = PublisherComponent<AdComponent>()) ads->ShowSplashAd();
}

void ProcedureSplashAd::OnUpdate(dh::ProcedureManager&, float, float realElapseSeconds) {
    waited += realElapseSeconds;
    if (waited < HostWaitSeconds) return;
    dh::Log::Warning("ProcedureSplashAd: 开屏广告没有结束回调, 继续启动");
    EnterNext();
}

void ProcedureSplashAd::EnterNext() {
    AdComponent* ads = PublisherComponent<AdComponent>();
    // If the ad came first, the login is still due; otherwise it is already behind and the logo
    // follows.
    if (ads && ads->InitAdSdkAtFirst()) ChangeTo<ProcedureLogin>();
    else ChangeTo<ProcedureSplash>();
}

}  // namespace KorvelGame
