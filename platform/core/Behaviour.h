#pragma once

#include <string_view>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace dh {

// A component that can be switched on and off and that takes part in the frame.
// An enabled behaviour on an object active in the hierarchy is live: it gets
// OnEnable, then Start once before its first update, then FixedUpdate, Update and
// LateUpdate every frame until it stops being live, when it gets OnDisable.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return live; }

    // Calls the registered method `method` of this behaviour after `delay` seconds of
    // game time, or repeatedly with a first delay and a period.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float firstDelay, float period);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;

    // Runs `routine` up to its first wait; it resumes in later frames until it ends, its
    // behaviour is destroyed or its object becomes inactive.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // Whether T gives FixedUpdate, Update or LateUpdate a body of its own, here or in a
    // base between; a hook that cannot be looked at counts as given.
    template <class T>
    static constexpr bool HasFrameHooks() {
        constexpr bool inherited = requires {
            requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
            requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
            requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
        };
        return !inherited;
    }

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

private:
    friend class World;
    friend class ObjectReader;
    bool enabled = true;
    bool live = false;
    bool started = false;
    bool startQueued = false;
    int updateSlot = -1;
};

}  // namespace dh
