#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace KorvelGame {

// Keyed cool-down runner: an action given under a key runs at once, and later actions
// under the same key are dropped until the cool-down (game time) has passed.
class ThrottleManager : public dh::Behaviour {
public:
    // The live manager; else the first one in the scene; else a new object named after
    // the class, kept across scene loads.
    static ThrottleManager& Instance();

    void Throttle(const std::string& id, const std::function<void()>& f, float cd);
    // Keyed by the method's name; the action calls that registered method on `target`.
    void Throttle(dh::Component& target, const std::string& method, float cd);
    void CancelThrottle(const std::string& id);
    void CancelAllThrottles();
    int GetActiveThrottleCount() const;
    bool IsThrottling(const std::string& id) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    dh::Routine ClearAfter(std::string id, std::uint64_t stamp, float cd);

    std::map<std::string, bool> isThrottling;
    // Which throttle a pending clear belongs to, so a key cancelled and throttled again
    // keeps its full new cool-down.
    std::map<std::string, std::uint64_t> throttleStamp;
    std::uint64_t nextStamp = 1;
};

// The throttle of the application.
struct ThrottleOwner {
    dh::Ref<ThrottleManager> instance;
};

}  // namespace KorvelGame
