/*
 * Turns button clicks into advertisement requests and reports the outcome of a reward. A request
 * button asks Ads for the component and passes the request on, or does no more than log when there
 * is none. A reward does not end within its click: the result arrives as an event, which
 * OnRewardedEvent turns into a dialog. That subscription is taken in OnEnable and held until
 * OnDestroy.
 */
#include "publisher/test/UselessScene.h"

#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/framework/EventPool.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/PublisherComponent.h"
#include "publisher/shell/GameEntry.h"
#include "publisher/shell/ProcedureBase.h"
#include "publisher/shell/RewardedVideoAdEventArgs.h"

namespace KorvelGame {

namespace {

// Looks the component up afresh for each click and may return null, so callers test the result.
AdComponent* Ads() {
    AdComponent* ads = PublisherComponent<AdComponent>();
    if (!ads) dh::Log::Warning("UselessScene: 没有 AdComponent");
    return ads;
}

}  // namespace

void UselessScene::Reflect(dh::TypeBuilder<UselessScene>& t) {
    t.Field("backScene", &UselessScene::backScene)
        .Method("OnBtnNativeAdShowClick", &UselessScene::OnBtnNativeAdShowClick)
        .Method("OnBtnNativeAdHideClick", &UselessScene::OnBtnNativeAdHideClick)
        .Method("OnBtnBannerAdShowClick", &UselessScene::OnBtnBannerAdShowClick)
        .Method("OnBtnBannerAdHideClick", &UselessScene::OnBtnBannerAdHideClick)
        .Method("OnBtnInterstitialAdShowClick", &UselessScene::OnBtnInterstitialAdShowClick)
        .Method("OnBtnInterstitialAdHideClick", &UselessScene::OnBtnInterstitialAdHideClick)
        .Method("OnBtnRewardAdShowClick", &UselessScene::OnBtnRewardAdShowClick)
        .Method("OnBtnCopyDeviceIdClick", &UselessScene::OnBtnCopyDeviceIdClick)
        .Method("OnBtnBackClick", &UselessScene::OnBtnBackClick);
}

void UselessScene::OnEnable() {
    // Zero means not subscribed yet. Should the component be enabled again, a second subscription
    // would show two dialogs for one reward.
    if (subscription != 0) return;
    subscription = GameEntry::Event().Subscribe<RewardedVideoAdEventArgs>(
        [this](dh::Object*, const RewardedVideoAdEventArgs& e) { OnRewardedEvent(e); });
}

// The handler captures `this`, so it must not outlive the component.
void UselessScene::OnDestroy() { GameEntry::Event().Unsubscribe(subscription); }

void UselessScene::OnBtnNativeAdShowClick() {
    // Raised before the lookup, so it counts clicks even without an ad component. Counts 1, 2, 3
    // pass false, true, false as the second argument.
    ++m_NativeAdShowCount;
    if (AdComponent* ads = Ads()) ads->ShowNativeAd(false, m_NativeAdShowCount % 2 == 0);
}

void UselessScene::OnBtnNativeAdHideClick() {
    if (AdComponent* ads = Ads()) ads->HideNativeAd(true);
}

void UselessScene::OnBtnBannerAdShowClick() {
    if (AdComponent* ads = Ads()) ads->ShowBannerAd(false);
}

void UselessScene::OnBtnBannerAdHideClick() {
    if (AdComponent* ads = Ads()) ads->HideBannerAd(true);
}

void UselessScene::OnBtnInterstitialAdShowClick() {
    ++m_NativeAdShowCount;
    if (AdComponent* ads = Ads()) ads->ShowInterstitialAd(false);
}

void UselessScene::OnBtnInterstitialAdHideClick() {
    if (AdComponent* ads = Ads()) ads->HideInterstitialAd(true);
}

void UselessScene::OnBtnRewardAdShowClick() {
    if (AdComponent* ads = Ads()) ads->ShowRewardedVideoAd(TestRewardItem);
}

void UselessScene::OnBtnBackClick() { dh::World::Current().RequestSceneLoad(backScene); }

void UselessScene::OnRewardedEvent(const RewardedVideoAdEventArgs& e) {
    // The event pool is shared with the rest of the game, so results for other reward items are
    // ignored here.
    if (e.Args != TestRewardItem) return;
    DialogParams params;
    params.Mode = 1;
    params.ConfirmText = "好的";
    if (e.IsSuccess) {
        params.Title = "获得激励奖励";
        params.Message = "激励奖励【" + e.Args + "】获取成功！";
    } else {
        params.Title = "激励失败";
        params.Message = "激励奖励的【" + e.Args + "】获取失败。";
    }
    ProcedureBase::OpenDialog(params);
}

}  // namespace KorvelGame
