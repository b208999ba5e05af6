#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/host/HostActivity.h"

namespace dh {

// Calls into the host's current activity. Every call is guarded: no activity, a missing
// method, a host error or a result of another type never reaches the game; the plain
// call then returns false and the typed call false, 0 or "" (each failure is logged).
class AndroidHost {
public:
    // The activity that calls go to; null when the game runs without a host.
    static void SetActivity(std::shared_ptr<HostActivity> activity);
    static std::shared_ptr<HostActivity> CurrentActivity();

    // True when the invocation raised no error; the host's return value is not read.
    static bool Call(const std::string& method, const HostArgs& args = {});
    static bool CallStatic(const std::string& method, const HostArgs& args = {});

    // The host's value, for T = bool, int or std::string.
    template <class T>
    static T Call(const std::string& method, const HostArgs& args = {}) {
        static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string>);
        HostCallResult result = Invoke(method, args, false);
        if (result.ok) {
            if (const T* value = std::get_if<T>(&result.value)) return *value;
            Failed(method, "the host returned another type");
        }
        return T{};
    }

private:
    static HostCallResult Invoke(const std::string& method, const HostArgs& args, bool isStatic);
    static void Failed(const std::string& method, const std::string& why);
};

}  // namespace dh
