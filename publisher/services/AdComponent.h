#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/framework/Language.h"
#include "platform/framework/UserData.h"
#include "publisher/services/AdLoopType.h"
#include "publisher/services/GamePlatform.h"

namespace KorvelGame {

class AppMsgReceiver;
class IPlatform;

// The one way game code asks for advertisements and other host services: it owns the
// platform bridge, keeps the advertisement settings of the remote switches and forwards
// every request to the bridge. Lives on the root object.
class AdComponent : public dh::Behaviour {
public:
    static constexpr int DefaultAdLoopInterval = 99999;
    static constexpr int DefaultLoopRatioNativeAd = 70;
    static constexpr int DefaultLoopRatioInterstitialAd = 10;
    static constexpr int DefaultLoopRatioRewardedAd = 20;

    GamePlatform m_CurrentGamePlatformType = GamePlatform::Android;
    bool m_RewardIconEnable = false;
    bool m_IsLoopAd = false;

    static void Reflect(dh::TypeBuilder<AdComponent>& t);

    AdComponent();
    ~AdComponent() override;

    // The bridge an IOS or mini-game build starts with; must be installed before the
    // component first becomes active.
    void SetCurrentGamePlatform(std::unique_ptr<IPlatform> platform);

    bool SimulatedRewards() const;
    bool SimAd() const;
    bool IsMiniGame() const;
    bool SwitchEnable() const;
    bool IsMoreWonderfulAllowed() const;
    bool TimeEnable() const;
    bool AllowVexelQuit() const;
    IPlatform* CurrentGamePlatform() const { return m_CurrentGamePlatform.get(); }
    GamePlatform CurrentGamePlatformType() const { return m_CurrentGamePlatformType; }
    bool IsPlatform(GamePlatform platform) const { return platform == m_CurrentGamePlatformType; }
    bool RewardIconEnable() const { return m_RewardIconEnable; }
    // The stored receiver, or the first one in the scene once it is gone.
    AppMsgReceiver* GetAppMsgReceiver();

    const std::vector<int>& ClickRateList() const { return m_clickRateList; }
    void SetClickRateList(std::vector<int> rates) { m_clickRateList = std::move(rates); }
    bool IsLoopAd() const { return m_IsLoopAd; }
    void SetIsLoopAd(bool loop);

    // The loop settings; negative values are ignored.
    int AdLoopInterval() const { return adLoopInterval; }
    int LoopRatioNativeAd() const { return loopRatioNativeAd; }
    int LoopRatioInterstitialAd() const { return loopRatioInterstitialAd; }
    int LoopRatioRewardedAd() const { return loopRatioRewardedAd; }
    void SetAdLoopInterval(int value);
    void SetLoopRatioNativeAd(int value);
    void SetLoopRatioInterstitialAd(int value);
    void SetLoopRatioRewardedAd(int value);
    // Cumulative weights: native; native + interstitial; all three for the rest.
    int GetLoopRatioByType(AdLoopType type) const;

    // 0 ordinary, 1 the host's switches are on, 2 overseas; asked once.
    int GetAppType();
    bool IsSea() { return GetAppType() == 2; }
    bool IsOverseas() { return GetAppType() == 2; }

    bool ShowNativeAd(bool isLimit, bool showBanner);
    void HideNativeAd(bool forceClose);
    bool ShowNativeIconAd(bool isLimit, bool showBanner);
    bool ShowBannerAd(bool isLimit);
    void HideBannerAd(bool forceClose);
    bool ShowInterstitialAd(bool isLimit);
    bool ShowInterstitialVideoAd(bool isLimit);
    bool ShowFullScreenAd(bool isLimit);
    bool ShowPushGrid9Ad(bool isLimit);
    bool ShowPushBannerAd(bool isLimit);
    bool HideInterstitialAd(bool forceClose);
    bool HidePushGrid9Ad(bool forceClose);
    bool HidePushBannerAd(bool forceClose);
    bool ShowSplashAd();
    bool InitAdSdkAtFirst();
    bool MoreWonderful();
    bool ContactCustomerService();
    bool Quit();
    bool PrivacyPolicy(const std::string& showType, bool isFirst);
    void ShowToast(const std::string& message, float duration);
    void Login(const dh::UserData& userData);
    dh::Language GetAppLanguage();
    // With simulated rewards (and no simulated advertisements) the reward is reported
    // as if the host had shown the video.
    bool ShowRewardedVideoAd(const std::string& rewardItem);

protected:
    void OnEnable() override;

private:
    // The bridge, or null with a warning naming the request.
    IPlatform* Bridge(const char* request) const;

    std::vector<int> m_clickRateList;
    int adLoopInterval = DefaultAdLoopInterval;
    int loopRatioNativeAd = DefaultLoopRatioNativeAd;
    int loopRatioInterstitialAd = DefaultLoopRatioInterstitialAd;
    int loopRatioRewardedAd = DefaultLoopRatioRewardedAd;
    std::unique_ptr<IPlatform> m_CurrentGamePlatform;
    dh::Ref<AppMsgReceiver> m_AppMsgReceiver;
    int m_AppType = -1;
    bool started = false;
};

}  // namespace KorvelGame
