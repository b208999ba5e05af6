#pragma once

#include "platform/core/Ref.h"
#include "publisher/services/IHeartbeatManager.h"

namespace KorvelGame {

class HeartbeatHelperBase;

// Forwards to one heartbeat timer; does nothing while it has none.
class HeartbeatManager : public IHeartbeatManager {
public:
    // Null, and timers that are not heartbeat helper components, are ignored.
    void SetHeartbeatHelper(IHeartBeatHelper* helper) override;
    void SetHeartbeatTime(float seconds) override;
    void StartHeartbeat() override;
    void StopHeartbeat() override;
    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown();

    IHeartBeatHelper* HeartbeatHelper() const;

private:
    dh::Ref<HeartbeatHelperBase> _helper;
};

}  // namespace KorvelGame
