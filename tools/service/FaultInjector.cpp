/*
 * Holds at most one armed fault per route name and hands it out a set number of times. Arm stores
 * or removes it, Take uses it up, and one mutex guards the map across threads.
 */
#include "tools/service/FaultInjector.h"

namespace dh::service {

std::optional<FaultMode> FaultInjector::ParseMode(std::string_view text) {
    if (text == "none") return FaultMode::None;
    if (text == "fail") return FaultMode::Fail;
    if (text == "delay") return FaultMode::Delay;
    if (text == "garble") return FaultMode::Garble;
    return std::nullopt;
}

void FaultInjector::Arm(const std::string& route, Fault fault) {
    std::lock_guard lock(mutex);
    if (fault.mode == FaultMode::None || fault.remaining <= 0) armed.erase(route);
    else armed[route] = fault;
}

void FaultInjector::Clear() {
    std::lock_guard lock(mutex);
    armed.clear();
}

Fault FaultInjector::Take(const std::string& route) {
    std::lock_guard lock(mutex);
    auto found = armed.find(route);
    if (found == armed.end()) return {};
    // Copied before counting down, as the erase destroys the entry. Armed with 2, it is returned
    // twice.
    Fault fault = found->second;
    if (--found->second.remaining <= 0) armed.erase(found);
    return fault;
}

}  // namespace dh::service
