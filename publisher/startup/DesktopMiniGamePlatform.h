#pragma once

#include "publisher/shell/MiniGamePlatformBase.h"

namespace KorvelGame {

// Stands in for a mini-game platform's runtime on the desktop: it logs in at once, shows
// advertisements as the simulated dialogs (when the build asks for them) and quits the
// application itself.
class DesktopMiniGamePlatform : public MiniGamePlatformBase {
public:
    void InitPlatform(const dh::UserData&) override {}
    void Login(const dh::UserData& userData) override;
    bool AllowVexelQuit() override { return true; }
    int GetAppType() override { return 0; }
    bool ShowSplashAd() override;
    bool ShowRewardedVideoAd(const std::string& rewardItem) override;
    bool ShowBannerAd(bool isLimit) override;
    void HideBannerAd(bool) override {}
    bool ShowInterstitialAd(bool isLimit) override;
    bool HideInterstitialAd(bool) override { return true; }
    bool ShowInterstitialVideoAd(bool isLimit) override;
    bool ShowNativeAd(bool isLimit, bool showBanner) override;
    void HideNativeAd(bool) override {}
    bool ShowPushGrid9Ad(bool) override { return false; }
    bool HidePushGrid9Ad(bool) override { return false; }
    bool ShowPushBannerAd(bool) override { return false; }
    bool HidePushBannerAd(bool) override { return false; }
    bool ShowToast(const std::string& message, float duration) override;
    bool ShowNativeIconAd(bool isLimit, bool showBanner) override;
    bool ShowFullScreenAd(bool isLimit) override;
    bool MoreWonderfulAllowed() override { return false; }
    bool IsTimeEnable() override { return false; }
    bool MoreWonderful() override { return false; }
    bool ContactCustomerService() override { return false; }
    // The platform has no privacy page of its own: the game's form shows the text.
    bool PrivacyPolicy(const std::string& showType, bool isFirst) override;
    dh::Language GetAppLanguage() override { return dh::Language::ChineseSimplified; }
    bool Quit() override;
    void LoopAd(bool) override {}
};

}  // namespace KorvelGame
