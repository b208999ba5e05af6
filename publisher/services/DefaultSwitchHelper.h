#pragma once

#include <optional>

#include "publisher/services/GameInfo.h"
#include "publisher/services/SwitchHelperBase.h"
#include "publisher/services/SwitchStep.h"
#include "publisher/services/UserRegionInfo.h"
#include "publisher/shell/MiniGameInfo.h"

namespace dh {
class GameEventArgs;
class Object;
class WebRequestFailureEventArgs;
class WebRequestSuccessEventArgs;
}  // namespace dh

namespace KorvelGame {

// Fetches the switch configuration, asks the region service when the configuration
// needs it, decides the area limit, reports the region and then starts the platform
// login. A failure leaves the switches off and ends in a failed login event.
class DefaultSwitchHelper : public SwitchHelperBase {
public:
    bool SwitchEnable() const override { return _initSucc && !_isAreaLimit; }
    // Starts the fetch; always true.
    bool Init(const MiniGameInfo& miniGameInfo) override;

    bool InitSucc() const { return _initSucc; }
    bool IsAreaLimit() const { return _isAreaLimit; }
    SwitchStep Step() const { return _switchStep; }
    const std::optional<GameInfo>& GetGameInfo() const { return _gameInfo; }
    const std::optional<UserRegionInfo>& GetUserRegionInfo() const { return _userRegionInfo; }

protected:
    void OnDestroy() override;

private:
    void OnWebRequestSuccess(const dh::WebRequestSuccessEventArgs& e);
    void OnWebRequestFailure(const dh::WebRequestFailureEventArgs& e);
    void OnConfiguration(const std::string& answer);
    void OnRegion(const std::string& answer);
    void ApplyConfiguration(const GameInfo& gameInfo);
    void EvaluateAndReport(const UserRegionInfo& region);
    void Login();
    // The failure of the outstanding request; a failed report is ignored.
    void Fail(const std::string& why);
    dh::Object* Self() { return this; }

    bool _initSucc = false;
    bool _isAreaLimit = false;
    SwitchStep _switchStep = SwitchStep::GameInfo;
    std::optional<MiniGameInfo> _miniGameInfo;
    std::optional<GameInfo> _gameInfo;
    std::optional<UserRegionInfo> _userRegionInfo;
    int successSubscription = 0;
    int failureSubscription = 0;
};

}  // namespace KorvelGame
