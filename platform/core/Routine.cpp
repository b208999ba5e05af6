/*
 * Builds the awaiters a routine can co_await. Each one stamps the current frame, and the timed
 * ones turn a duration into an absolute end time on the scaled or the unscaled clock.
 */
#include "platform/core/Routine.h"

#include <utility>

#include "platform/core/Time.h"

namespace dh {

detail::WaitAwaiter WaitSeconds(float seconds) {
    return {{RoutineWait::Kind::GameSeconds, Time::time + seconds, Time::frameCount, {}}};
}

detail::WaitAwaiter WaitSecondsUnscaled(float seconds) {
    return {{RoutineWait::Kind::UnscaledSeconds, Time::unscaledTime + seconds, Time::frameCount, {}}};
}

detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0.0f, Time::frameCount, {}}}; }

detail::WaitAwaiter WaitUntil(Delegate<bool()> condition) {
    return {{RoutineWait::Kind::Condition, 0.0f, Time::frameCount, std::move(condition)}};
}

}  // namespace dh
