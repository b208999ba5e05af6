#pragma once

#include "publisher/shell/NativePlatformBase.h"

namespace KorvelGame {

// The bridge to the Android host application. Every call is guarded by the host call
// interface; failures give the fallbacks below.
class PlatformAndroid : public NativePlatformBase {
public:
    // The host is asked for its app type only during this long after start.
    static constexpr float AppTypeQueryWindowSeconds = 30.0f;

    void InitPlatform(const dh::UserData&) override {}
    // A failed call reports a successful login at once, so the start-up goes on.
    void Login(const dh::UserData& userData) override;
    // True when the host answers 0, and when it cannot be asked.
    bool AllowVexelQuit() override;
    bool InitAdSdkAtFirst() override;
    int GetAppType() override;
    bool ShowSplashAd() override;
    bool ShowRewardedVideoAd(const std::string& rewardItem) override;
    bool ShowBannerAd(bool isLimit) override;
    void HideBannerAd(bool forceClose) override;
    bool ShowInterstitialAd(bool isLimit) override;
    bool HideInterstitialAd(bool forceClose) override;
    bool ShowInterstitialVideoAd(bool isLimit) override;
    bool ShowNativeAd(bool isLimit, bool showBanner) override;
    void HideNativeAd(bool forceClose) override;
    bool ShowPushGrid9Ad(bool) override { return false; }
    bool HidePushGrid9Ad(bool) override { return false; }
    bool ShowPushBannerAd(bool) override { return false; }
    bool HidePushBannerAd(bool) override { return false; }
    bool ShowToast(const std::string& message, float duration) override;
    bool ShowNativeIconAd(bool isLimit, bool showBanner) override;
    bool ShowFullScreenAd(bool isLimit) override;
    bool MoreWonderfulAllowed() override;
    bool IsTimeEnable() override;
    bool MoreWonderful() override;
    bool ContactCustomerService() override;
    // When the host cannot show a later privacy page, the game's own form shows it.
    bool PrivacyPolicy(const std::string& showType, bool isFirst) override;
    // Code 0, or a failed call, gives Simplified Chinese.
    dh::Language GetAppLanguage() override;
    bool Quit() override;
    void LoopAd(bool loop) override;

private:
    int m_AppType = 0;
};

}  // namespace KorvelGame
