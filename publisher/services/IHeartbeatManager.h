/*
 * Lets callers install, time, start and stop a heartbeat timer without knowing the class that
 * holds it.
 */
#pragma once

namespace KorvelGame {

class IHeartBeatHelper;

class IHeartbeatManager {
public:
    virtual ~IHeartbeatManager() = default;
    virtual void SetHeartbeatHelper(IHeartBeatHelper* helper) = 0;
    virtual void SetHeartbeatTime(float seconds) = 0;
    virtual void StartHeartbeat() = 0;
    virtual void StopHeartbeat() = 0;
};

}  // namespace KorvelGame
