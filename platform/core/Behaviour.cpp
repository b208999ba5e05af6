/*
 * Forwards a behaviour's enabling, timed calls and routines to the current World, which holds the
 * schedules. Only SetEnabled works without a world; the rest need one.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace dh {

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    // The flag changes before the world is told, so OnEnabledChanged sees the new value.
    enabled = value;
    if (World::Exists()) World::Current().OnEnabledChanged(*this);
}

void Behaviour::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, -1.0f); }

void Behaviour::InvokeRepeating(std::string_view method, float firstDelay, float period) {
    // The name is checked when scheduling, so a misspelt method is logged here and nothing is
    // queued.
    if (!Type() || !Type()->FindMethod(method)) {
        Log::Error("Invoke: no method '" + std::string(method) + "' on " + GetGameObject().Path());
        return;
    }
    World::Current().Schedule(*this, std::string(method), firstDelay, period);
}

void Behaviour::CancelInvoke(std::string_view method) {
    // An empty name is what CancelInvoke() passes to cancel everything, so it is ignored here.
    if (!method.empty()) World::Current().CancelScheduled(*this, method);
}

void Behaviour::CancelInvoke() { World::Current().CancelScheduled(*this, {}); }

bool Behaviour::IsInvoking(std::string_view method) const {
    return !method.empty() && World::Current().IsScheduled(*this, method);
}

void Behaviour::StartRoutine(Routine routine) { World::Current().StartRoutine(*this, std::move(routine)); }

void Behaviour::StopAllRoutines() { World::Current().StopRoutines(*this); }

}  // namespace dh
