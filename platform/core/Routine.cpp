#include "platform/core/Routine.h"

#include "platform/core/Time.h"

namespace dh {

detail::WaitAwaiter WaitSeconds(float seconds) {
    return {{RoutineWait::Kind::GameSeconds, Time::time + seconds, {}}};
}

detail::WaitAwaiter WaitSecondsUnscaled(float seconds) {
    return {{RoutineWait::Kind::UnscaledSeconds, Time::unscaledTime + seconds, {}}};
}

detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0.0f, {}}}; }

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Condition, 0.0f, std::move(condition)}};
}

}  // namespace dh
