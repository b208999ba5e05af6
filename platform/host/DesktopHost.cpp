#include "platform/host/DesktopHost.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/host/AndroidHost.h"
#include "platform/host/HostMessenger.h"
#include "platform/host/StandInAd.h"

namespace dh {

namespace {

// Only compared with the current world, never dereferenced, so it may outlast the world it points
// to.
const World* hookedWorld = nullptr;
int hookId = 0;
std::shared_ptr<DesktopHost> installed;

// The names the stand-in advertisements show.
const char* const splashAd = "Реклама при запуске";
const char* const rewardedVideo = "Видео за награду";
const char* const bannerAd = "Баннер";
const char* const fullScreenAd = "Полноэкранная реклама";
const char* const interstitialAd = "Межстраничная реклама";
const char* const interstitialVideo = "Межстраничное видео";
const char* const nativeAd = "Нативная реклама";
const char* const nativeIcon = "Нативная иконка";

// These letters must agree with the signatures in AddMethods. A HostArg has three alternatives, so
// what is neither string nor bool is an int.
char KindOf(const HostArg& arg) {
    if (std::holds_alternative<std::string>(arg)) return 's';
    if (std::holds_alternative<bool>(arg)) return 'b';
    return 'i';
}

}  // namespace

// The profile has to be in place before AddMethods runs, because the fixed answers are copied out
// of it there.
DesktopHost::DesktopHost(HostProfile p) : profile(std::move(p)) { AddMethods(); }

std::shared_ptr<DesktopHost> DesktopHost::Install(HostProfile profile) {
    // The hook below calls whatever is installed, so an old hook left in place would run the new
    // simulator's Update twice a frame.
    Uninstall();
    installed = std::make_shared<DesktopHost>(std::move(profile));
    AndroidHost::SetActivity(installed);
    // Without a world there is no hook, and messages stay in the outbox until Update is called
    // directly.
    if (World::Exists()) {
        hookedWorld = &World::Current();
        hookId = World::Current().AddPhaseHook(FramePhase::Input, [] {
            if (installed) installed->Update();
        });
    }
    return installed;
}

std::shared_ptr<DesktopHost> DesktopHost::InstallProfile(const std::string& name) {
    std::string error;
    std::optional<HostProfile> profile = HostProfile::Load(name, error);
    if (!profile) Log::Error("Desktop host: " + error + "; using the default host");
    return Install(profile.value_or(HostProfile{}));
}

void DesktopHost::Uninstall() {
    // A stand-in's close action answers for the host that showed it.
    StandInAd::Remove();
    // A hook id means something only to the world that gave it out, so it is not used on another
    // one.
    if (World::Exists() && hookedWorld == &World::Current()) World::Current().RemovePhaseHook(hookId);
    hookedWorld = nullptr;
    hookId = 0;
    // An activity that was set after this simulator stays in place.
    if (installed && AndroidHost::CurrentActivity() == installed) AndroidHost::SetActivity(nullptr);
    installed.reset();
}

// `after` only selects the delay: at unscaled time 10 with a delay of 1.5 the message is due at
// 11.5. Even without a delay it waits for an Update, so a reply never arrives inside the call that
// caused it.
void DesktopHost::Post(const std::string& after, const std::string& message, const std::string& text) {
    outbox.push_back({Time::unscaledTime + profile.DelayOf(after), message, text});
}

void DesktopHost::AddMethods() {
    const auto none = [](const HostArgs&) { return HostValue{}; };
    const auto answer = [](HostValue value) { return [value](const HostArgs&) { return value; }; };
    // Answered as text, so a caller must ask for std::string; the typed call does not convert and
    // would give an int caller 0.
    methods["GetAppType"] = {"", answer(std::to_string(profile.appType))};
    methods["AllowVexelQuit"] = {"", answer(profile.allowQuit)};
    methods["InitAdSdkAtFirst"] = {"", answer(profile.adSdkFirst)};
    methods["MoreWonderfulAllowed"] = {"", answer(profile.moreWonderfulAllowed)};
    methods["IsTimeEnable"] = {"", answer(profile.timeEnable)};
    methods["GetAppLanguage"] = {"", answer(profile.language)};
    methods["Login"] = {"", [this](const HostArgs&) {
                            Post("Login", "OnLogin", profile.loginSuccess ? "true" : "false");
                            return HostValue{};
                        }};
    methods["ShowSplashAd"] = {"", [this](const HostArgs&) {
                                   // Without advertisements the splash ends at once; with them
                                   // it ends after its time or when the player closes it.
                                   if (!profile.ads) {
                                       Post("", "OnSplashAdFinish", "true");
                                       return HostValue{};
                                   }
                                   Post("ShowSplashAd", "OnSplashAdFinish", "true");
                                   StandInAd::Show(StandInAd::Size::Full, splashAd, [this] {
                                       // Closing early swaps the timed reply for a new one. If the
                                       // timed reply has already been sent, Withdraw finds nothing
                                       // and no second one follows.
                                       if (Withdraw("OnSplashAdFinish")) Post("", "OnSplashAdFinish", "true");
                                   });
                                   return HostValue{};
                               }};
    methods["ShowRewardedVideoAd"] = {
        "s", [this](const HostArgs& args) {
            // Copied because the report runs after this call has returned and its arguments may be
            // gone.
            const std::string item = std::get<std::string>(args[0]);
            if (!profile.ads) {
                Post("ShowRewardedVideoAd", "OnRewardedVideoAdFail", item);
                return HostValue{};
            }
            // The video is watched when the player closes it; the host then reports the reward.
            const auto report = [this, item] {
                // The delay counts from the closing of the video, not from its showing.
                Post("ShowRewardedVideoAd",
                     profile.rewardSuccess ? "OnRewardedVideoAdSuccess" : "OnRewardedVideoAdFail", item);
            };
            if (!StandInAd::Show(StandInAd::Size::Full, rewardedVideo, report)) report();
            return HostValue{};
        }};
    methods["ShowBannerAd"] = {"b", [this](const HostArgs&) {
                                   if (!profile.ads) return HostValue{};
                                   StandInAd::Show(StandInAd::Size::Card, bannerAd, nullptr);
                                   // Reported without waiting for the banner to be closed, and
                                   // regardless of whether Show succeeded.
                                   Post("ShowBannerAd", "OnBannerAdSuccess", "");
                                   return HostValue{};
                               }};
    methods["ShowFullScreenAd"] = {"b", [this](const HostArgs&) {
                                       if (!profile.ads) return HostValue{};
                                       const auto report = [this] {
                                           // The receiving method is looked up by name, so this
                                           // spelling has to match it exactly.
                                           Post("ShowFullScreenAd", "OnFullScreeAdSuccess", "");
                                       };
                                       if (!StandInAd::Show(StandInAd::Size::Full, fullScreenAd, report)) report();
                                       return HostValue{};
                                   }};
    const auto full = [this](const char* kind) {
        return [this, kind](const HostArgs&) {
            if (profile.ads) StandInAd::Show(StandInAd::Size::Full, kind, nullptr);
            return HostValue{};
        };
    };
    methods["ShowInterstitialAd"] = {"b", full(interstitialAd)};
    methods["ShowInterstitialVideoAd"] = {"b", full(interstitialVideo)};
    const auto card = [this](const char* kind) {
        return [this, kind](const HostArgs&) {
            if (profile.ads) StandInAd::Show(StandInAd::Size::Card, kind, nullptr);
            return HostValue{};
        };
    };
    methods["ShowNativeAd"] = {"bb", card(nativeAd)};
    methods["ShowNativeIconAd"] = {"bb", card(nativeIcon)};
    const auto hide = [](std::vector<std::string> kinds) {
        // Hide ignores a kind that is not up, so going through the whole list removes at most the
        // one showing.
        return [kinds = std::move(kinds)](const HostArgs&) {
            for (const std::string& kind : kinds) StandInAd::Hide(kind);
            return HostValue{};
        };
    };
    methods["HideInterstitialAd"] = {"b", hide({interstitialAd, interstitialVideo})};
    methods["HideBannerAd"] = {"b", hide({bannerAd})};
    methods["HideNativeAd"] = {"b", hide({nativeAd, nativeIcon})};
    methods["PrivacyPolicy"] = {"sb", [this](const HostArgs& args) {
                                    // The first showing asks for consent; the player agrees.
                                    if (std::get<bool>(args[1])) Post("PrivacyPolicy", "OnPrivacyAgreed", "");
                                    return HostValue{};
                                }};
    methods["ShowToast"] = {"s", [](const HostArgs& args) {
                                Log::Info("Desktop host toast: " + std::get<std::string>(args[0]));
                                return HostValue{};
                            }};
    methods["Quit"] = {"", [](const HostArgs&) {
                           Application::Quit();
                           return HostValue{};
                       }};
    // Accepted and recorded like the others, but without effect.
    methods["SetLoopAdState"] = {"b", none};
    for (const char* name : {"MoreWonderful", "ShowContact"}) methods[name] = {"", none};
}

HostCallResult DesktopHost::Invoke(const std::string& method, const HostArgs& args, bool isStatic) {
    if (isStatic) return {false, {}, "the activity class has no static method " + method};
    auto found = methods.find(method);
    std::string signature;
    // Builds the key for overload matching: a string and a bool give "sb", which fits
    // PrivacyPolicy, while a lone string gives "s" and is refused there as a missing method.
    for (const HostArg& arg : args) signature += KindOf(arg);
    if (found == methods.end() || found->second.signature != signature)
        return {false, {}, "no method " + method + "(" + signature + ") on the activity"};
    // Tested before recording, so Calls() leaves out calls that the profile makes fail.
    if (profile.Fails(method)) return {false, {}, "the host raised an error in " + method};
    RecordedCall call{method, {}};
    for (const HostArg& arg : args) call.args.push_back(HostArgText(arg));
    calls.push_back(std::move(call));
    return {true, found->second.run(args), {}};
}

// Takes out only the oldest match. Returning right after the erase matters, since the iterator is
// no longer valid.
bool DesktopHost::Withdraw(const std::string& message) {
    for (auto it = outbox.begin(); it != outbox.end(); ++it)
        if (it->method == message) {
            outbox.erase(it);
            return true;
        }
    return false;
}

// Works in two passes because a receiver may call the host again and post into the outbox, which
// would invalidate an iterator over it. Such new messages wait for the next Update. Due messages
// go out in the order they were posted, not by due time: with A due at 3.0 posted before B due at
// 2.0, an Update at 3.1 sends A first.
void DesktopHost::Update() {
    std::vector<Message> due;
    for (auto it = outbox.begin(); it != outbox.end();) {
        if (it->due <= Time::unscaledTime) {
            due.push_back(std::move(*it));
            it = outbox.erase(it);
        } else {
            ++it;
        }
    }
    for (const Message& m : due) {
        // A splash that ran its time takes its stand-in with it.
        if (m.method == "OnSplashAdFinish") StandInAd::Hide(splashAd);
        HostMessenger::Send(ReceiverName, m.method, m.text);
    }
}

}  // namespace dh
