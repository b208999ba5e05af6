/*
 * Routes advertisement and host-service requests to one platform bridge, which OnEnable chooses
 * and initialises the first time the component is enabled. Requests fetch the bridge through
 * Bridge(), which logs the request's name when there is none; the caller then falls back to false,
 * a default value or doing nothing. OnEnable also makes sure an AppMsgReceiver exists, and the
 * login and reward fallbacks report to it directly. The loop settings and click rates are plain
 * stored values that work without a bridge.
 */
#include "publisher/services/AdComponent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "publisher/shell/AppMsgReceiver.h"
#include "publisher/shell/BuildInfo.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/GameEntry.h"
#include "publisher/shell/IPlatform.h"
#include "publisher/shell/KorvelGlobal.h"
#include "publisher/shell/PlatformAndroid.h"

namespace KorvelGame {

void AdComponent::Reflect(dh::TypeBuilder<AdComponent>& t) {
    t.Field("m_CurrentGamePlatformType", &AdComponent::m_CurrentGamePlatformType)
        .Field("m_RewardIconEnable", &AdComponent::m_RewardIconEnable)
        .Field("m_IsLoopAd", &AdComponent::m_IsLoopAd);
}

// Defined here, where IPlatform is a complete type: the header merely forward-declares it, and
// destroying the unique_ptr member needs the full definition.
AdComponent::AdComponent() = default;
AdComponent::~AdComponent() = default;

// Destroys the previous bridge, so pointers taken from CurrentGamePlatform() become invalid. The
// new one is not initialised here; that happens once, in OnEnable.
void AdComponent::SetCurrentGamePlatform(std::unique_ptr<IPlatform> platform) {
    m_CurrentGamePlatform = std::move(platform);
}

void AdComponent::OnEnable() {
    // Enabling the component again must not replace or reinitialise a bridge that is in use.
    if (started) return;
    started = true;
    // A mini-game runtime installs its own bridge before start, as IOS does; without one
    // the Android bridge stands in.
    const bool miniGame = m_CurrentGamePlatformType >= GamePlatform::OppoMiniGame;
    // For Android a bridge installed earlier is replaced, while for IOS nothing is created and a
    // missing bridge ends in the warning below. The mini-game test depends on the order of
    // GamePlatform, with the mini-game values starting at OppoMiniGame.
    if (m_CurrentGamePlatformType != GamePlatform::IOS && !(miniGame && m_CurrentGamePlatform))
        m_CurrentGamePlatform = std::make_unique<PlatformAndroid>();
    if (m_CurrentGamePlatform) m_CurrentGamePlatform->InitPlatform({});
    else dh::Log::Warning("AdComponent: 当前平台没有桥接");
    // An existing receiver is reused. Otherwise one is added to the root object, or to this object
    // when there is no root.
    AppMsgReceiver* receiver = AppMsgReceiver::Current();
    if (!receiver) {
        dh::GameObject* root = KorvelGlobal::Root();
        receiver = (root ? *root : GetGameObject()).AddComponent<AppMsgReceiver>();
    }
    m_AppMsgReceiver = receiver;
}

// The component keeps ownership; callers get a borrowed pointer and must test it for null.
IPlatform* AdComponent::Bridge(const char* request) const {
    if (!m_CurrentGamePlatform) dh::Log::Warning(std::string("AdComponent: 没有平台桥接, 无法执行 ") + request);
    return m_CurrentGamePlatform.get();
}

// Without build information this and SimAd answer false, so nothing is simulated.
bool AdComponent::SimulatedRewards() const {
    const BuildInfo* build = GameEntry::Build();
    return build && build->TestMode;
}

bool AdComponent::SimAd() const {
    const BuildInfo* build = GameEntry::Build();
    return build && build->SimAd;
}

// This and SwitchEnable bypass Bridge(), so they answer false without logging when no bridge
// exists.
bool AdComponent::IsMiniGame() const { return m_CurrentGamePlatform && m_CurrentGamePlatform->IsMiniGame(); }
bool AdComponent::SwitchEnable() const { return m_CurrentGamePlatform && m_CurrentGamePlatform->SwitchEnable(); }

bool AdComponent::IsMoreWonderfulAllowed() const {
    IPlatform* bridge = Bridge("MoreWonderfulAllowed");
    return bridge && bridge->MoreWonderfulAllowed();
}

bool AdComponent::TimeEnable() const {
    IPlatform* bridge = Bridge("IsTimeEnable");
    return bridge && bridge->IsTimeEnable();
}

bool AdComponent::AllowVexelQuit() const {
    IPlatform* bridge = Bridge("AllowVexelQuit");
    return bridge && bridge->AllowVexelQuit();
}

// The Ref is refilled by a scene search when it is empty, and that search needs an existing world.
// The result can still be null, so callers test it.
AppMsgReceiver* AdComponent::GetAppMsgReceiver() {
    if (!m_AppMsgReceiver && dh::World::Exists()) m_AppMsgReceiver = dh::FindObjectOfType<AppMsgReceiver>();
    return m_AppMsgReceiver.Get();
}

// The flag is stored first, so IsLoopAd() reports the new value even when there is no bridge to
// tell.
void AdComponent::SetIsLoopAd(bool loop) {
    m_IsLoopAd = loop;
    if (IPlatform* bridge = Bridge("LoopAd")) bridge->LoopAd(loop);
}

// Zero is accepted; a negative value leaves the current setting in place. The three ratio setters
// below follow the same rule.
void AdComponent::SetAdLoopInterval(int value) {
    if (value >= 0) adLoopInterval = value;
}

void AdComponent::SetLoopRatioNativeAd(int value) {
    if (value >= 0) loopRatioNativeAd = value;
}

void AdComponent::SetLoopRatioInterstitialAd(int value) {
    if (value >= 0) loopRatioInterstitialAd = value;
}

void AdComponent::SetLoopRatioRewardedAd(int value) {
    if (value >= 0) loopRatioRewardedAd = value;
}

// With the default weights 70, 10 and 20 this gives 70 for Native, 80 for Interstitial and 100 for
// Reward or All. The weights are not normalised, so the total is 100 only while the settings add
// up to it.
int AdComponent::GetLoopRatioByType(AdLoopType type) const {
    switch (type) {
    case AdLoopType::Native: return loopRatioNativeAd;
    case AdLoopType::Interstitial: return loopRatioNativeAd + loopRatioInterstitialAd;
    default: return loopRatioNativeAd + loopRatioInterstitialAd + loopRatioRewardedAd;
    }
}

int AdComponent::GetAppType() {
    // -1 marks a type not yet asked for. The 0 returned without a bridge is not stored, so a later
    // call asks again once a bridge exists.
    if (m_AppType != -1) return m_AppType;
    IPlatform* bridge = Bridge("GetAppType");
    if (!bridge) return 0;
    m_AppType = bridge->GetAppType();
    return m_AppType;
}

// False means either that there is no bridge or that the bridge itself answered false; the log
// warning tells the two apart. The other bool requests below work the same way.
bool AdComponent::ShowNativeAd(bool isLimit, bool showBanner) {
    IPlatform* bridge = Bridge("ShowNativeAd");
    return bridge && bridge->ShowNativeAd(isLimit, showBanner);
}

void AdComponent::HideNativeAd(bool forceClose) {
    if (IPlatform* bridge = Bridge("HideNativeAd")) bridge->HideNativeAd(forceClose);
}

bool AdComponent::ShowNativeIconAd(bool isLimit, bool showBanner) {
    IPlatform* bridge = Bridge("ShowNativeIconAd");
    return bridge && bridge->ShowNativeIconAd(isLimit, showBanner);
}

bool AdComponent::ShowBannerAd(bool isLimit) {
    IPlatform* bridge = Bridge("ShowBannerAd");
    return bridge && bridge->ShowBannerAd(isLimit);
}

void AdComponent::HideBannerAd(bool forceClose) {
    if (IPlatform* bridge = Bridge("HideBannerAd")) bridge->HideBannerAd(forceClose);
}

bool AdComponent::ShowInterstitialAd(bool isLimit) {
    IPlatform* bridge = Bridge("ShowInterstitialAd");
    return bridge && bridge->ShowInterstitialAd(isLimit);
}

bool AdComponent::ShowInterstitialVideoAd(bool isLimit) {
    IPlatform* bridge = Bridge("ShowInterstitialVideoAd");
    return bridge && bridge->ShowInterstitialVideoAd(isLimit);
}

bool AdComponent::ShowFullScreenAd(bool isLimit) {
    IPlatform* bridge = Bridge("ShowFullScreenAd");
    return bridge && bridge->ShowFullScreenAd(isLimit);
}

bool AdComponent::ShowPushGrid9Ad(bool isLimit) {
    IPlatform* bridge = Bridge("ShowPushGrid9Ad");
    return bridge && bridge->ShowPushGrid9Ad(isLimit);
}

bool AdComponent::ShowPushBannerAd(bool isLimit) {
    IPlatform* bridge = Bridge("ShowPushBannerAd");
    return bridge && bridge->ShowPushBannerAd(isLimit);
}

bool AdComponent::HideInterstitialAd(bool forceClose) {
    IPlatform* bridge = Bridge("HideInterstitialAd");
    return bridge && bridge->HideInterstitialAd(forceClose);
}

bool AdComponent::HidePushGrid9Ad(bool forceClose) {
    IPlatform* bridge = Bridge("HidePushGrid9Ad");
    return bridge && bridge->HidePushGrid9Ad(forceClose);
}

bool AdComponent::HidePushBannerAd(bool forceClose) {
    IPlatform* bridge = Bridge("HidePushBannerAd");
    return bridge && bridge->HidePushBannerAd(forceClose);
}

bool AdComponent::ShowSplashAd() {
    IPlatform* bridge = Bridge("ShowSplashAd");
    return bridge && bridge->ShowSplashAd();
}

bool AdComponent::InitAdSdkAtFirst() {
    IPlatform* bridge = Bridge("InitAdSdkAtFirst");
    return bridge && bridge->InitAdSdkAtFirst();
}

bool AdComponent::MoreWonderful() {
    IPlatform* bridge = Bridge("MoreWonderful");
    return bridge && bridge->MoreWonderful();
}

bool AdComponent::ContactCustomerService() {
    IPlatform* bridge = Bridge("ContactCustomerService");
    return bridge && bridge->ContactCustomerService();
}

bool AdComponent::Quit() {
    IPlatform* bridge = Bridge("Quit");
    return bridge && bridge->Quit();
}

bool AdComponent::PrivacyPolicy(const std::string& showType, bool isFirst) {
    IPlatform* bridge = Bridge("PrivacyPolicy");
    return bridge && bridge->PrivacyPolicy(showType, isFirst);
}

void AdComponent::ShowToast(const std::string& message, float duration) {
    if (IPlatform* bridge = Bridge("ShowToast")) bridge->ShowToast(message, duration);
}

// With a bridge, reporting the login result is left to it. Without one, the receiver is told
// "true" at once, inside this call.
void AdComponent::Login(const dh::UserData& userData) {
    if (IPlatform* bridge = Bridge("Login")) {
        bridge->Login(userData);
        return;
    }
    // Like a bridge whose host cannot be called: the start-up goes on.
    if (AppMsgReceiver* receiver = GetAppMsgReceiver()) receiver->OnLogin("true");
}

// Simplified Chinese is the answer when there is no bridge to ask.
dh::Language AdComponent::GetAppLanguage() {
    IPlatform* bridge = Bridge("GetAppLanguage");
    return bridge ? bridge->GetAppLanguage() : dh::Language::ChineseSimplified;
}

bool AdComponent::ShowRewardedVideoAd(const std::string& rewardItem) {
    IPlatform* bridge = Bridge("ShowRewardedVideoAd");
    const bool result = bridge && bridge->ShowRewardedVideoAd(rewardItem);
    // The bridge is asked in every case; these flags decide just whether a reward is also reported
    // here. With SimAd on, it is not. With SimAd off and TestMode on, OnRewardedVideoAdSuccess
    // runs before this method returns, even if `result` is false, and the caller still receives
    // the bridge's own result.
    if (SimAd()) return result;
    if (SimulatedRewards())
        if (AppMsgReceiver* receiver = GetAppMsgReceiver()) receiver->OnRewardedVideoAdSuccess(rewardItem);
    return result;
}

}  // namespace KorvelGame
