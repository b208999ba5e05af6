/*
 * Drives the heartbeat with a repeating call to ExecuteLogic, which passes the sending on to
 * HeartbeatComponent. The timer is scheduled and cancelled by the method's name, so the strings
 * here must stay the same.
 */
#include "publisher/services/DefaultHeartbeatHelper.h"

#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "publisher/services/HeartbeatComponent.h"
#include "publisher/services/PublisherComponent.h"
#include "publisher/services/SwitchComponent.h"

namespace KorvelGame {

void DefaultHeartbeatHelper::Reflect(dh::TypeBuilder<DefaultHeartbeatHelper>& t) {
    t.Field("_cdTime", &DefaultHeartbeatHelper::_cdTime).Method("ExecuteLogic", &DefaultHeartbeatHelper::ExecuteLogic);
}

void DefaultHeartbeatHelper::SetHeartbeatTime(float time) {
    if (time <= 0.0f) {
        dh::Log::Warning("DefaultHeartbeatHelper: 心跳间隔无效 (" + std::to_string(time) + "), 保持 " +
                         std::to_string(_cdTime) + " 秒");
        return;
    }
    // A running timer is not rescheduled; the new interval applies from the next StartHeartbeat.
    _cdTime = time;
}

bool DefaultHeartbeatHelper::SwitchEnable() const {
    const SwitchComponent* switches = PublisherComponent<SwitchComponent>(this);
    return switches && switches->SwitchEnable();
}

void DefaultHeartbeatHelper::StartHeartbeat() {
    if (!SwitchEnable()) return;
    // A second start restarts the period instead of running two timers.
    CancelInvoke("ExecuteLogic");
    // The timer first fires after one full period, so the default of 20 sends at 0, 20 and 40
    // seconds.
    ExecuteLogic();
    InvokeRepeating("ExecuteLogic", _cdTime, _cdTime);
}

void DefaultHeartbeatHelper::StopHeartbeat() {
    if (SwitchEnable()) CancelInvoke("ExecuteLogic");
}

// Does not consult the switches, so it cancels even when SwitchComponent is gone.
void DefaultHeartbeatHelper::Shutdown() { CancelInvoke("ExecuteLogic"); }

void DefaultHeartbeatHelper::ExecuteLogic() {
    if (HeartbeatComponent* heartbeat = PublisherComponent<HeartbeatComponent>(this)) heartbeat->SendHeartbeat();
}

}  // namespace KorvelGame
