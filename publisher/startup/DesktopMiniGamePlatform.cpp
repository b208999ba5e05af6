/*
 * Answers mini-game platform calls on the desktop. The ad requests implemented here become
 * simulated dialogs that differ in their caption, and the dialog's result is handed back
 * unchanged. Login reports to the message receiver, a toast goes to the log, the privacy request
 * opens the game's own form, and quitting ends the application.
 */
#include "publisher/startup/DesktopMiniGamePlatform.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "publisher/shell/AppMsgReceiver.h"
#include "publisher/shell/UIExtension.h"

namespace KorvelGame {

// The receiver is called before this returns, so whoever waits for the login must be listening
// beforehand. Without a current receiver nothing is reported.
void DesktopMiniGamePlatform::Login(const dh::UserData&) {
    if (AppMsgReceiver* receiver = AppMsgReceiver::Current()) receiver->OnLogin("true");
}

bool DesktopMiniGamePlatform::ShowSplashAd() { return SimulatedAds().ShowSimSplashAdDialog("开屏广告", std::nullopt); }

bool DesktopMiniGamePlatform::ShowRewardedVideoAd(const std::string& rewardItem) {
    return SimulatedAds().ShowSimRewardAdDialog(rewardItem, "激励视频广告", std::nullopt);
}

bool DesktopMiniGamePlatform::ShowBannerAd(bool) { return SimulatedAds().ShowSimAdDialog("横幅广告", std::nullopt); }
bool DesktopMiniGamePlatform::ShowInterstitialAd(bool) {
    return SimulatedAds().ShowSimAdDialog("插屏广告", std::nullopt);
}
bool DesktopMiniGamePlatform::ShowInterstitialVideoAd(bool) {
    return SimulatedAds().ShowSimAdDialog("插屏视频广告", std::nullopt);
}
bool DesktopMiniGamePlatform::ShowNativeAd(bool, bool) {
    return SimulatedAds().ShowSimAdDialog("原生广告", std::nullopt);
}
bool DesktopMiniGamePlatform::ShowNativeIconAd(bool, bool) {
    return SimulatedAds().ShowSimAdDialog("原生图标广告", std::nullopt);
}
bool DesktopMiniGamePlatform::ShowFullScreenAd(bool) {
    return SimulatedAds().ShowSimAdDialog("全屏广告", std::nullopt);
}

bool DesktopMiniGamePlatform::ShowToast(const std::string& message, float) {
    dh::Log::Info("Mini-game toast: " + message);
    return true;
}

// True means that this call opened the form. A missing row, or a single-instance form that is
// already open or loading, gives false.
bool DesktopMiniGamePlatform::PrivacyPolicy(const std::string&, bool) {
    return UIExtension::OpenUIForm(UIFormId::PrivacyForm).has_value();
}

bool DesktopMiniGamePlatform::Quit() {
    dh::Application::Quit();
    return true;
}

}  // namespace KorvelGame
