/*
 * Fetches the remote switch configuration, looks up the user's region if the configuration needs
 * it, decides whether the user is limited, reports the outcome to the server and logs in. The web
 * answers arrive through the same two event handlers, and _switchStep tells them which answer is
 * due: GameInfo, then optionally RegionInfo, then SendUserInfo. A failure before the last step
 * goes through Fail, which fires an unsuccessful LoginCompleteEventArgs so that listeners still
 * get an outcome.
 */
#include "publisher/services/DefaultSwitchHelper.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/framework/EventPool.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/WebRequestEventArgs.h"
#include "platform/framework/WebRequestService.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/AreaLimit.h"
#include "publisher/services/PublisherComponent.h"
#include "publisher/services/ServerRsp.h"
#include "publisher/services/SwitchComponent.h"
#include "publisher/services/WebRequestExtension.h"
#include "publisher/services/XORUtil.h"
#include "publisher/shell/BuildInfo.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/GameEntry.h"
#include "publisher/shell/LoginCompleteEventArgs.h"

namespace KorvelGame {

namespace {

// The click-rate list of the configuration for a mini-game platform; null for the others.
const std::vector<int>* ClickRatesFor(GamePlatform platform, const GameInfo& info) {
    // The returned pointer refers into `info` and is valid only while that object lives.
    switch (platform) {
    case GamePlatform::OppoMiniGame: return &info.crtmo;
    case GamePlatform::VivoMiniGame: return &info.crtmv;
    case GamePlatform::HwMiniGame: return &info.crtmh;
    case GamePlatform::ByteDanceMiniGame: return &info.crtmt;
    case GamePlatform::WeChatMiniGame: return &info.crtmw;
    default: return nullptr;
    }
}

}  // namespace

// Returns true even when the request cannot be made; failures are announced by event, not by the
// return value.
bool DefaultSwitchHelper::Init(const MiniGameInfo& miniGameInfo) {
    _miniGameInfo = miniGameInfo;
    dh::EventPool& events = GameEntry::Event();
    // Zero means not subscribed yet, so calling Init again does not add a second pair of handlers.
    if (successSubscription == 0) {
        successSubscription = events.Subscribe<dh::WebRequestSuccessEventArgs>(
            [this](dh::Object*, const dh::WebRequestSuccessEventArgs& e) { OnWebRequestSuccess(e); });
        failureSubscription = events.Subscribe<dh::WebRequestFailureEventArgs>(
            [this](dh::Object*, const dh::WebRequestFailureEventArgs& e) { OnWebRequestFailure(e); });
    }
    // Must come before Fail can run: after an earlier completed run the step is still
    // SendUserInfo, and Fail would return silently.
    _switchStep = SwitchStep::GameInfo;
    const BuildInfo* build = GameEntry::Build();
    if (!build) {
        Fail("没有构建信息, 无法请求开关配置");
        return true;
    }
    WebRequestExtension::SendWebRequest(build->SwUrl + "dfs/id=" + miniGameInfo.GameId, Self());
    return true;
}

// The handlers capture a raw `this`, so they must not outlive the object.
void DefaultSwitchHelper::OnDestroy() {
    dh::EventPool& events = GameEntry::Event();
    events.Unsubscribe(successSubscription);
    events.Unsubscribe(failureSubscription);
}

void DefaultSwitchHelper::OnWebRequestSuccess(const dh::WebRequestSuccessEventArgs& e) {
    // The event pool also carries answers to other requesters; the user data sent with the request
    // identifies this helper's own. A success in the SendUserInfo step matches neither branch
    // below, as the report's answer is not used.
    if (!dh::UserDataIs(e.userData, this)) return;
    if (_switchStep == SwitchStep::GameInfo) OnConfiguration(e.bytes);
    else if (_switchStep == SwitchStep::RegionInfo) OnRegion(e.bytes);
}

void DefaultSwitchHelper::OnWebRequestFailure(const dh::WebRequestFailureEventArgs& e) {
    if (!dh::UserDataIs(e.userData, this)) return;
    Fail("请求失败: " + e.webRequestUri + " (" + e.errorMessage + ")");
}

void DefaultSwitchHelper::OnConfiguration(const std::string& answer) {
    std::string error;
    std::optional<GameInfo> info;
    // The outer answer is parsed first, then its data is decrypted and parsed as the
    // configuration. Whichever parse fails leaves `info` empty and its reason in `error`.
    if (std::optional<ServerRsp> rsp = ServerRsp::Parse(answer, error))
        info = GameInfo::Parse(XORUtil::Decrypt(rsp->data), error);
    if (!info) {
        Fail("开关配置无法读取: " + error);
        return;
    }
    if (info->ok != 1) {
        Fail("开关配置不可用: ok = " + std::to_string(info->ok));
        return;
    }
    _initSucc = true;
    // Stored before going on, because OnRegion and EvaluateAndReport dereference _gameInfo.
    _gameInfo = std::move(info);
    dh::Log::Info("开关配置: " + _gameInfo->ToString());
    ApplyConfiguration(*_gameInfo);
    // The same url serves the heartbeat check and the region request below.
    if (BuildInfo* build = GameEntry::Build()) build->HeartbeatVerifyURL = _gameInfo->url;
    if (_gameInfo->NeedsRegion()) {
        // The step changes before the request goes out, so that its answer is routed to OnRegion.
        _switchStep = SwitchStep::RegionInfo;
        WebRequestExtension::SendWebRequest(_gameInfo->url, Self());
        return;
    }
    // With no region lookup the rules run on an empty region. Evaluating before Login means
    // _isAreaLimit is settled by the time the login starts.
    EvaluateAndReport(UserRegionInfo{});
    Login();
}

void DefaultSwitchHelper::OnRegion(const std::string& answer) {
    std::string error;
    std::optional<UserRegionInfo> region = UserRegionInfo::FromRegionAnswer(answer, *_gameInfo, error);
    if (!region) {
        Fail("地区信息无法读取: " + error);
        return;
    }
    EvaluateAndReport(*region);
    Login();
}

void DefaultSwitchHelper::ApplyConfiguration(const GameInfo& gameInfo) {
    // The device ids do not depend on AdComponent, so they are applied before the check that may
    // return early.
    if (auto* switches = PublisherComponent<SwitchComponent>(this)) switches->SetDeviceIds(gameInfo.dvids);
    AdComponent* ads = PublisherComponent<AdComponent>(this);
    if (!ads) {
        dh::Log::Warning("DefaultSwitchHelper: 没有 AdComponent, 广告设置未应用");
        return;
    }
    // Platforms without a list of their own keep the click rates they had. Negative loop values
    // are likewise dropped by the setters, leaving the earlier settings.
    if (const std::vector<int>* rates = ClickRatesFor(ads->CurrentGamePlatformType(), gameInfo))
        ads->SetClickRateList(*rates);
    ads->SetAdLoopInterval(gameInfo.lpItv);
    ads->SetLoopRatioNativeAd(gameInfo.lpRtn);
    ads->SetLoopRatioInterstitialAd(gameInfo.lpRti);
    ads->SetLoopRatioRewardedAd(gameInfo.lpRtr);
}

void DefaultSwitchHelper::EvaluateAndReport(const UserRegionInfo& region) {
    _userRegionInfo = region;
    _isAreaLimit = AreaLimit::IsLimited(*_gameInfo, region, *_miniGameInfo);
    dh::Log::Info("用户地区: " + region.ToString() + (_isAreaLimit ? " (受限)" : " (不受限)"));
    // Set before the report is sent, so that a failed report is ignored by Fail and cannot undo a
    // finished configuration.
    _switchStep = SwitchStep::SendUserInfo;
    const BuildInfo* build = GameEntry::Build();
    if (!build) return;
    nlohmann::ordered_json body;
    body["opCode"] = 1;
    body["data"] = nlohmann::ordered_json{
        {"id", _miniGameInfo->GameId}, {"version", _miniGameInfo->GameVersion}, {"ip", region.ip},
        {"country", region.country},   {"province", region.province},           {"city", region.city},
        {"area", region.area}};
    // The replace handler substitutes invalid UTF-8 in the region texts; the default handler would
    // throw from dump.
    GameEntry::WebRequest().PostBody(build->SwUrl + "gameOpNormal",
                                     body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                                     "application/json", Self());
}

// With an AdComponent the result comes from the platform login. Without one, a failed login is
// announced here so that listeners are not left waiting.
void DefaultSwitchHelper::Login() {
    if (AdComponent* ads = PublisherComponent<AdComponent>(this)) {
        ads->Login({});
        return;
    }
    dh::Log::Warning("DefaultSwitchHelper: 没有 AdComponent, 无法登录平台");
    auto e = dh::ReferencePool::Acquire<LoginCompleteEventArgs>();
    e->Success = false;
    GameEntry::Event().Fire(this, std::move(e));
}

void DefaultSwitchHelper::Fail(const std::string& why) {
    if (_switchStep == SwitchStep::SendUserInfo) return;
    dh::Log::Warning("DefaultSwitchHelper: " + why);
    // An unreadable or failed region lookup counts as limited. A failure in the GameInfo step
    // leaves _isAreaLimit as it was.
    if (_switchStep == SwitchStep::RegionInfo) _isAreaLimit = true;
    // OnConfiguration may already have set this to true before the region step failed.
    _initSucc = false;
    auto e = dh::ReferencePool::Acquire<LoginCompleteEventArgs>();
    e->Success = false;
    GameEntry::Event().Fire(this, std::move(e));
}

}  // namespace KorvelGame
