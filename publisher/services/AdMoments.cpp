/*
 * Turns moments in the game's screens into advertisement requests on AdComponent. Native requests
 * share one throttle key, and their actions look the component up when they run rather than when
 * they are submitted. Without an AdComponent a moment ends in a warning.
 */
#include "publisher/services/AdMoments.h"

#include "platform/core/Log.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/PublisherComponent.h"
#include "publisher/services/ThrottleManager.h"
#include "run/CommonData.h"

namespace KorvelGame {

namespace {

AdComponent* Ads() {
    AdComponent* ads = PublisherComponent<AdComponent>();
    if (!ads) dh::Log::Warning("AdMoments: 没有 AdComponent");
    return ads;
}

const std::string ShowNativeKey(dh::CommonData::ShowNative);

}  // namespace

void AdMoments::ThrottledNative(bool isLimit, float cooldown) {
    ThrottleManager::Instance().Throttle(
        ShowNativeKey,
        [isLimit] {
            if (AdComponent* ads = Ads()) ads->ShowNativeAd(isLimit, true);
        },
        cooldown);
}

void AdMoments::SceneWithNativeAdStarted() { ThrottledNative(true, NativeCooldown); }

void AdMoments::MenuScreenShown(const std::string& screenName) {
    // The names are compared exactly: "Настройки" and "Результат" give false, and other names give
    // true.
    const bool isLimit = screenName != SettingsScreenName && screenName != ResultScreenName;
    ThrottleManager::Instance().Throttle(
        ShowNativeKey,
        [isLimit] {
            AdComponent* ads = Ads();
            if (!ads) return;
            // The hides belong to the throttled action, so they run just when the new native
            // request does.
            ads->HideBannerAd(true);
            ads->HideNativeAd(true);
            ads->ShowNativeAd(isLimit, true);
        },
        NativeCooldown);
}

void AdMoments::StoreOpened() { ThrottledNative(true, NativeCooldown); }
void AdMoments::LevelCompleteTitleShown() { ThrottledNative(false, NativeCooldown); }
void AdMoments::GamePaused() { ThrottledNative(false, PauseCooldown); }
void AdMoments::ResultScreenStarted() { ThrottledNative(false, NativeCooldown); }

// Calls the component directly, so a recent native request cannot hold the hiding back.
void AdMoments::HideAds() {
    AdComponent* ads = Ads();
    if (!ads) return;
    ads->HideBannerAd(true);
    ads->HideNativeAd(true);
}

}  // namespace KorvelGame
