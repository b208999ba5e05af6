#pragma once

namespace KorvelGame {

// The exchangeable timer behind the heartbeat manager.
class IHeartBeatHelper {
public:
    virtual ~IHeartBeatHelper() = default;
    virtual void SetHeartbeatTime(float time) = 0;
    virtual void StartHeartbeat() = 0;
    virtual void StopHeartbeat() = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;
};

}  // namespace KorvelGame
