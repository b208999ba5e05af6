#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace dh::service {

enum class FaultMode { None, Fail, Delay, Garble };

struct Fault {
    FaultMode mode = FaultMode::None;
    int remaining = 0;
    std::chrono::milliseconds delay{0};
};

// Faults armed by tests through the admin route: the next N answers of a named route
// fail, come late or come garbled.
class FaultInjector {
public:
    static std::optional<FaultMode> ParseMode(std::string_view text);

    // Replaces whatever was armed for the route; FaultMode::None disarms it.
    void Arm(const std::string& route, Fault fault);
    void Clear();

    // The fault for one answer of the route, counted down; FaultMode::None when unarmed.
    Fault Take(const std::string& route);

private:
    std::mutex mutex;
    std::map<std::string, Fault> armed;
};

}  // namespace dh::service
