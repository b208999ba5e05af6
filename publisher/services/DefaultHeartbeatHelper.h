#pragma once

#include "platform/core/TypeBuilderFwd.h"
#include "publisher/services/HeartbeatHelperBase.h"

namespace KorvelGame {

// Sends a heartbeat when started and then every `_cdTime` seconds of game time, while
// the switches are on.
class DefaultHeartbeatHelper : public HeartbeatHelperBase {
public:
    static constexpr float DefaultCdTime = 20.0f;

    float _cdTime = DefaultCdTime;

    static void Reflect(dh::TypeBuilder<DefaultHeartbeatHelper>& t);

    // Intervals of 0 or less are refused: they would send a heartbeat every frame.
    void SetHeartbeatTime(float time) override;
    void StartHeartbeat() override;
    void StopHeartbeat() override;
    void OnUpdate(float, float) override {}
    void Shutdown() override;

    void ExecuteLogic();
    bool IsRunning() const { return IsInvoking("ExecuteLogic"); }

private:
    bool SwitchEnable() const;
};

}  // namespace KorvelGame
