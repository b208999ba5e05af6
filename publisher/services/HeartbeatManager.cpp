/*
 * Keeps a reference to one heartbeat timer and passes each call on after testing that it is there,
 * so callers need no null checks of their own.
 */
#include "publisher/services/HeartbeatManager.h"

#include "platform/core/Log.h"
#include "publisher/services/HeartbeatHelperBase.h"

namespace KorvelGame {

// A rejected helper leaves the current one in place. The cast is needed because the reference
// holds components, not the bare interface.
void HeartbeatManager::SetHeartbeatHelper(IHeartBeatHelper* helper) {
    if (!helper) return;
    auto* component = dynamic_cast<HeartbeatHelperBase*>(helper);
    if (!component) {
        dh::Log::Warning("HeartbeatManager: 心跳辅助器必须是 HeartbeatHelperBase 组件");
        return;
    }
    _helper = component;
}

void HeartbeatManager::SetHeartbeatTime(float seconds) {
    if (IHeartBeatHelper* helper = HeartbeatHelper()) helper->SetHeartbeatTime(seconds);
}

void HeartbeatManager::StartHeartbeat() {
    if (IHeartBeatHelper* helper = HeartbeatHelper()) helper->StartHeartbeat();
}

void HeartbeatManager::StopHeartbeat() {
    if (IHeartBeatHelper* helper = HeartbeatHelper()) helper->StopHeartbeat();
}

void HeartbeatManager::Update(float elapseSeconds, float realElapseSeconds) {
    if (IHeartBeatHelper* helper = HeartbeatHelper()) helper->OnUpdate(elapseSeconds, realElapseSeconds);
}

void HeartbeatManager::Shutdown() {
    // The timer is shut down before the reference is dropped; afterwards all forwarding calls,
    // including a second Shutdown, do nothing.
    if (IHeartBeatHelper* helper = HeartbeatHelper()) helper->Shutdown();
    _helper.Reset();
}

IHeartBeatHelper* HeartbeatManager::HeartbeatHelper() const { return _helper.Get(); }

}  // namespace KorvelGame
