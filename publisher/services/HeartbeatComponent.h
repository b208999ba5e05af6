#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "publisher/services/HeartbeatHelperBase.h"
#include "publisher/services/HeartbeatManager.h"

namespace dh {
class WebRequestFailureEventArgs;
class WebRequestSuccessEventArgs;
}  // namespace dh

namespace KorvelGame {

// Proves to the publisher's service, while the switches are on, that the game can reach
// it. A heartbeat that fails is checked once against the verification address; when
// that fails too the heartbeat stops and the network tips form covers the game.
class HeartbeatComponent : public dh::Behaviour {
public:
    static constexpr const char* HelperObjectName = "Heartbeat Helper";
    static constexpr int NoForm = -1;

    std::string _heartbeatCmd = "custom/infoEn?info=";
    std::string _helperTypeName = "KorvelGame.DefaultHeartbeatHelper";
    dh::Ref<HeartbeatHelperBase> _heartbeatHelper;

    static void Reflect(dh::TypeBuilder<HeartbeatComponent>& t);

    void InitHeartbeatSetting(float seconds) { SetHeartbeatTime(seconds); }
    void SetHeartbeatTime(float seconds) { _manager.SetHeartbeatTime(seconds); }
    void StartHeartbeat() { _manager.StartHeartbeat(); }
    void StopHeartbeat() { _manager.StopHeartbeat(); }
    // Each does nothing while the switches are off.
    void SendHeartbeat();
    void HeartbeatVerify();

    bool IsSecond() const { return _isSecond; }
    // The serial id of the open network tips form; NoForm when none is open.
    int NetworkTipsFormId() const { return _networkTipsFormId; }
    IHeartBeatHelper* HeartbeatHelper() const { return _manager.HeartbeatHelper(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool SwitchEnable() const;
    void OnWebRequestSuccess(const dh::WebRequestSuccessEventArgs& e);
    void OnWebRequestFailure(const dh::WebRequestFailureEventArgs& e);
    void FireValid(bool valid);

    HeartbeatManager _manager;
    bool _isSecond = false;
    int _networkTipsFormId = NoForm;
    int successSubscription = 0;
    int failureSubscription = 0;
};

}  // namespace KorvelGame
