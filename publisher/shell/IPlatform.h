/*
 * Separates game code from the host it runs on: callers hold this interface and a bridge class
 * turns each operation into a host call. PlatformBase supplies defaults for some operations, and
 * PlatformAndroid forwards most of the rest. Answers known at once are return values, whereas
 * outcomes such as a finished login or rewarded video come later as events.
 */
#pragma once

#include <string>

#include "platform/framework/Language.h"
#include "platform/framework/UserData.h"

namespace KorvelGame {

// The game's side of the host boundary: named host calls, one operation per call.
class IPlatform {
public:
    // Virtual so that deleting a bridge through this interface runs the derived destructor.
    virtual ~IPlatform() = default;

    virtual bool IsMiniGame() = 0;
    // PlatformBase derives this from GetAppType, so a bridge that changes the app type also moves
    // its switches: 1 gives true, 0 gives false.
    virtual bool SwitchEnable() = 0;
    virtual void InitPlatform(const dh::UserData& userData) = 0;
    virtual void Login(const dh::UserData& userData) = 0;
    virtual bool AllowVexelQuit() = 0;
    virtual bool InitAdSdkAtFirst() = 0;
    virtual int GetAppType() = 0;
    virtual bool ShowSplashAd() = 0;
    // On Android the result tells whether the host call went through, not whether the reward was
    // earned; RewardedVideoAdEventArgs carries that.
    virtual bool ShowRewardedVideoAd(const std::string& rewardItem) = 0;
    virtual bool ShowBannerAd(bool isLimit) = 0;
    virtual void HideBannerAd(bool forceClose) = 0;
    virtual bool ShowInterstitialAd(bool isLimit) = 0;
    virtual bool HideInterstitialAd(bool forceClose) = 0;
    virtual bool ShowInterstitialVideoAd(bool isLimit) = 0;
    virtual bool ShowNativeAd(bool isLimit, bool showBanner) = 0;
    virtual void HideNativeAd(bool forceClose) = 0;
    virtual bool ShowPushGrid9Ad(bool isLimit) = 0;
    virtual bool HidePushGrid9Ad(bool forceClose) = 0;
    virtual bool ShowPushBannerAd(bool isLimit) = 0;
    virtual bool HidePushBannerAd(bool forceClose) = 0;
    virtual bool ShowToast(const std::string& message, float duration) = 0;
    virtual bool ShowNativeIconAd(bool isLimit, bool showBanner) = 0;
    virtual bool ShowFullScreenAd(bool isLimit) = 0;
    virtual bool MoreWonderfulAllowed() = 0;
    virtual bool IsTimeEnable() = 0;
    virtual bool MoreWonderful() = 0;
    virtual bool ContactCustomerService() = 0;
    virtual bool PrivacyPolicy(const std::string& showType, bool isFirst) = 0;
    virtual dh::Language GetAppLanguage() = 0;
    virtual bool Quit() = 0;
    virtual void LoopAd(bool loop) = 0;
};

}  // namespace KorvelGame
