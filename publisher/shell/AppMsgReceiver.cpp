/*
 * Turns text messages from the host into typed events. Each handler acquires an argument object
 * from the reference pool, fills it from the message and hands it to the event pool. Login,
 * privacy and splash results are fired directly, while both rewarded video results go through
 * RewardLater and wait for a later frame.
 */
#include "publisher/shell/AppMsgReceiver.h"

#include <algorithm>
#include <cctype>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/framework/EventPool.h"
#include "platform/framework/Framework.h"
#include "platform/framework/ReferencePool.h"
#include "publisher/shell/KorvelGlobal.h"
#include "publisher/shell/LoginCompleteEventArgs.h"
#include "publisher/shell/PrivacyEventArgs.h"
#include "publisher/shell/RewardedVideoAdEventArgs.h"
#include "publisher/shell/ShowSplashAdFinishedEventArgs.h"

namespace KorvelGame {

namespace {

// "true" in any case; anything else is false.
bool IsTrue(std::string text) {
    // The unsigned char parameter matters, because std::tolower is undefined for negative char
    // values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}

}  // namespace

void AppMsgReceiver::Reflect(dh::TypeBuilder<AppMsgReceiver>& t) {
    // Callers by name must match these strings exactly, including the spelling of
    // "OnFullScreeAdSuccess".
    t.Method("OnLogin", &AppMsgReceiver::OnLogin)
        .Method("OnPrivacyAgreed", &AppMsgReceiver::OnPrivacyAgreed)
        .Method("OnSplashAdFinish", &AppMsgReceiver::OnSplashAdFinish)
        .Method("OnRewardedVideoAdSuccess", &AppMsgReceiver::OnRewardedVideoAdSuccess)
        .Method("OnRewardedVideoAdFail", &AppMsgReceiver::OnRewardedVideoAdFail)
        .Method("OnBannerAdSuccess", &AppMsgReceiver::OnBannerAdSuccess)
        .Method("OnFullScreeAdSuccess", &AppMsgReceiver::OnFullScreeAdSuccess);
}

AppMsgReceiver* AppMsgReceiver::Current() {
    // The root's own receiver wins over others in the scene. The search runs only while a world
    // exists, so the result can be null.
    if (dh::GameObject* root = KorvelGlobal::Root())
        if (auto* own = root->GetComponent<AppMsgReceiver>()) return own;
    return dh::World::Exists() ? dh::FindObjectOfType<AppMsgReceiver>() : nullptr;
}

void AppMsgReceiver::OnLogin(std::string success) {
    auto e = dh::ReferencePool::Acquire<LoginCompleteEventArgs>();
    // Texts such as "1" or "yes" count as a failed login.
    e->Success = IsTrue(std::move(success));
    dh::Framework::Event().Fire(this, std::move(e));
}

void AppMsgReceiver::OnPrivacyAgreed(std::string) {
    auto e = dh::ReferencePool::Acquire<PrivacyEventArgs>();
    // The message itself means consent, so its text is not read and this handler never reports a
    // refusal.
    e->IsAgree = true;
    dh::Framework::Event().Fire(this, std::move(e));
}

void AppMsgReceiver::OnSplashAdFinish(std::string finished) {
    auto e = dh::ReferencePool::Acquire<ShowSplashAdFinishedEventArgs>();
    e->IsFinished = IsTrue(std::move(finished));
    dh::Framework::Event().Fire(this, std::move(e));
}

void AppMsgReceiver::OnRewardedVideoAdSuccess(std::string rewardItem) { RewardLater(std::move(rewardItem), true); }

void AppMsgReceiver::OnRewardedVideoAdFail(std::string rewardItem) { RewardLater(std::move(rewardItem), false); }

void AppMsgReceiver::RewardLater(std::string rewardItem, bool success) {
    // Without an item neither a success nor a failure event is fired, so listeners must not count
    // on an answer to every message.
    if (rewardItem.empty()) return;
    StartRoutine(FireRewardNextFrame(std::move(rewardItem), success));
}

// The item is passed by value because the coroutine still needs it after RewardLater has returned.
dh::Routine AppMsgReceiver::FireRewardNextFrame(std::string rewardItem, bool success) {
    // After the rest of this frame's work, as the end of the frame would be.
    co_await dh::WaitUntil([frame = dh::Time::frameCount] { return dh::Time::frameCount > frame; });
    // The wait keeps the frame number it began with. Begun in frame 100, it goes on once the count
    // is 101 or more, and only then are the event arguments acquired.
    auto e = dh::ReferencePool::Acquire<RewardedVideoAdEventArgs>();
    e->IsSuccess = success;
    e->Args = std::move(rewardItem);
    dh::Framework::Event().Fire(this, std::move(e));
}

}  // namespace KorvelGame
