/*
 * Sends host calls through Invoke, which turns a missing activity or an exception into a failed
 * result and logs it in one place. The plain calls keep only its ok flag.
 */
#include "platform/host/AndroidHost.h"

#include <exception>

#include "platform/core/Log.h"

namespace dh {

namespace {
// A function-local static is built on first use, so it exists even for a caller that runs during
// static initialization.
std::shared_ptr<HostActivity>& Activity() {
    static std::shared_ptr<HostActivity> activity;
    return activity;
}
}  // namespace

void AndroidHost::SetActivity(std::shared_ptr<HostActivity> activity) { Activity() = std::move(activity); }

std::shared_ptr<HostActivity> AndroidHost::CurrentActivity() { return Activity(); }

void AndroidHost::Failed(const std::string& method, const std::string& why) {
    Log::Warning("Host call " + method + " failed: " + why);
}

HostCallResult AndroidHost::Invoke(const std::string& method, const HostArgs& args, bool isStatic) {
    // Taken anew for each call, as the runtime's current activity can change.
    std::shared_ptr<HostActivity> activity = CurrentActivity();
    HostCallResult result;
    if (!activity) {
        result.error = "no host activity";
    } else {
        try {
            // The local shared_ptr keeps this activity alive even if the call itself replaces the
            // current one.
            result = activity->Invoke(method, args, isStatic);
        } catch (const std::exception& e) {
            result = {false, {}, std::string("the host raised: ") + e.what()};
        } catch (...) {
            result = {false, {}, "the host raised an unknown error"};
        }
    }
    // Only the log gets the substitute text; the returned error stays empty.
    if (!result.ok) Failed(method, result.error.empty() ? "unknown error" : result.error);
    return result;
}

bool AndroidHost::Call(const std::string& method, const HostArgs& args) { return Invoke(method, args, false).ok; }

bool AndroidHost::CallStatic(const std::string& method, const HostArgs& args) { return Invoke(method, args, true).ok; }

}  // namespace dh
