#pragma once

#include <chrono>
#include <condition_variable>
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
// fail, come late or come garbled. Shared by the server's worker threads.
class FaultInjector {
public:
    static std::optional<FaultMode> ParseMode(std::string_view text);

    // Replaces whatever was armed for the route; FaultMode::None disarms it.
    void Arm(const std::string& route, Fault fault);
    void Clear();

    // The fault for one answer of the route, counted down; FaultMode::None when unarmed.
    Fault Take(const std::string& route);

    // Sleeps for a delay fault; returns early (false) once Shutdown() was called.
    bool Wait(std::chrono::milliseconds delay);
    void Shutdown();

private:
    std::mutex mutex;
    std::condition_variable wake;
    std::map<std::string, Fault> armed;
    bool shuttingDown = false;
};

}  // namespace dh::service
