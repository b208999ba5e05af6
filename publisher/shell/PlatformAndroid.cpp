/*
 * Forwards the platform operations to the Android host by method name and turns its answers into
 * game values. Plain calls report whether the call went through; typed calls return the host's
 * answer, with a fallback if there is none. A few operations do more: Login, PrivacyPolicy and
 * Quit have a path inside the game, and GetAppType remembers its last answer. Method names come
 * from Constant::AdMethodName and have to match what the host offers.
 */
#include "publisher/shell/PlatformAndroid.h"

#include <charconv>

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/host/AndroidHost.h"
#include "publisher/shell/AppMsgReceiver.h"
#include "publisher/shell/Constant.h"
#include "publisher/shell/UIExtension.h"

namespace KorvelGame {

namespace Method = Constant::AdMethodName;
using dh::AndroidHost;

void PlatformAndroid::Login(const dh::UserData&) {
    // When the call goes through, nothing is reported here and the result is left to the host.
    // Otherwise the receiver is told of a login directly; without a current receiver nothing is
    // sent.
    if (AndroidHost::Call(Method::Login)) return;
    if (AppMsgReceiver* receiver = AppMsgReceiver::Current()) receiver->OnLogin("true");
}

bool PlatformAndroid::AllowVexelQuit() { return AndroidHost::Call<int>(Method::AllowVexelQuit) == 0; }

bool PlatformAndroid::InitAdSdkAtFirst() { return AndroidHost::Call<bool>(Method::InitAdSdkAtFirst); }

int PlatformAndroid::GetAppType() {
    // Inside the window each call asks the host again, so the value may still change; afterwards
    // the last answer stays for the rest of the run. SwitchEnable is built on this value, so the
    // switches settle with it.
    if (dh::Time::unscaledTime < AppTypeQueryWindowSeconds) {
        const std::string text = AndroidHost::Call<std::string>(Method::GetAppType);
        int parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text must be a number: "12" gives 12, while "12a" stops early at the letter
        // and gives 0, as do an empty text and a number too large for int.
        m_AppType = (error == std::errc() && end == text.data() + text.size()) ? parsed : 0;
    }
    return m_AppType;
}

bool PlatformAndroid::ShowSplashAd() { return AndroidHost::Call(Method::ShowSplashAd); }

bool PlatformAndroid::ShowRewardedVideoAd(const std::string& rewardItem) {
    return AndroidHost::Call(Method::ShowRewardedVideoAd, {rewardItem});
}

bool PlatformAndroid::ShowBannerAd(bool isLimit) { return AndroidHost::Call(Method::ShowBannerAd, {isLimit}); }
void PlatformAndroid::HideBannerAd(bool forceClose) { AndroidHost::Call(Method::HideBannerAd, {forceClose}); }
bool PlatformAndroid::ShowInterstitialAd(bool isLimit) {
    return AndroidHost::Call(Method::ShowInterstitialAd, {isLimit});
}

bool PlatformAndroid::HideInterstitialAd(bool forceClose) {
    return AndroidHost::Call(Method::HideInterstitialAd, {forceClose});
}

bool PlatformAndroid::ShowInterstitialVideoAd(bool isLimit) {
    return AndroidHost::Call(Method::ShowInterstitialVideoAd, {isLimit});
}

bool PlatformAndroid::ShowNativeAd(bool isLimit, bool showBanner) {
    return AndroidHost::Call(Method::ShowNativeAd, {isLimit, showBanner});
}

void PlatformAndroid::HideNativeAd(bool forceClose) { AndroidHost::Call(Method::HideNativeAd, {forceClose}); }

// The duration stays on this side; the host receives the message alone.
bool PlatformAndroid::ShowToast(const std::string& message, float) {
    return AndroidHost::Call(Method::ShowToast, {message});
}

bool PlatformAndroid::ShowNativeIconAd(bool isLimit, bool showBanner) {
    return AndroidHost::Call(Method::ShowNativeIconAd, {isLimit, showBanner});
}

bool PlatformAndroid::ShowFullScreenAd(bool isLimit) { return AndroidHost::Call(Method::ShowFullScreenAd, {isLimit}); }
bool PlatformAndroid::MoreWonderfulAllowed() { return AndroidHost::Call<bool>(Method::MoreWonderfulAllowed); }
bool PlatformAndroid::IsTimeEnable() { return AndroidHost::Call<bool>(Method::IsTimeEnable); }
bool PlatformAndroid::MoreWonderful() { return AndroidHost::Call(Method::MoreWonderful); }
bool PlatformAndroid::ContactCustomerService() { return AndroidHost::Call(Method::ContactCustomerService); }

bool PlatformAndroid::PrivacyPolicy(const std::string& showType, bool isFirst) {
    if (AndroidHost::Call(Method::PrivacyPolicy, {showType, isFirst})) return true;
    // On the first showing no form is opened, and false tells the caller that the host page did
    // not appear. False is also returned when the form does open, so it means "not shown by the
    // host".
    if (!isFirst) UIExtension::OpenUIForm(UIFormId::PrivacyForm);
    return false;
}

dh::Language PlatformAndroid::GetAppLanguage() {
    const int code = AndroidHost::Call<int>(Method::GetAppLanguage);
    // Code 0 is singled out before the lookup, so it never reaches LanguageFromCode. A code
    // without a known language ends in the same fallback.
    const std::optional<dh::Language> language = code == 0 ? std::nullopt : dh::LanguageFromCode(code);
    return language.value_or(dh::Language::ChineseSimplified);
}

bool PlatformAndroid::Quit() {
    // The host decides who closes the application: an answer of 0 lets the game quit by itself,
    // and another answer passes the request on, with the result telling whether the host took the
    // call.
    if (AllowVexelQuit()) {
        dh::Application::Quit();
        return true;
    }
    return AndroidHost::Call(Method::Quit);
}

void PlatformAndroid::LoopAd(bool loop) { AndroidHost::Call(Method::LoopAd, {loop}); }

}  // namespace KorvelGame
