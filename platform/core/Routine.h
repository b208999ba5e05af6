#pragma once

#include <coroutine>
#include <utility>

#include "platform/core/Delegate.h"

namespace dh {

// What a suspended routine waits for before it is resumed.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, UnscaledSeconds, Condition };
    Kind kind = Kind::NextFrame;
    float until = 0.0f;  // game or unscaled time at which the wait ends
    int frame = 0;       // frame in which the wait began
    Delegate<bool()> condition;
};

// A timed routine: a coroutine member of a behaviour that waits with
// `co_await WaitSeconds(s)` and acts afterwards. Started by Behaviour::StartRoutine.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Release();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    bool Done() const { return !handle || handle.done(); }
    void Resume() {
        if (!Done()) handle.resume();
    }
    const RoutineWait& Wait() const { return handle.promise().wait; }

private:
    void Release() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume after `seconds` of game time (stands still while the time scale is 0).
detail::WaitAwaiter WaitSeconds(float seconds);
// Resume after `seconds` of real time.
detail::WaitAwaiter WaitSecondsUnscaled(float seconds);
// Resume in the next frame.
detail::WaitAwaiter NextFrame();
// Resume in the first frame in which `condition` holds.
detail::WaitAwaiter WaitUntil(Delegate<bool()> condition);

}  // namespace dh
