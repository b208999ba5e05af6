#pragma once

#include <string>

#include "platform/host/HostValue.h"

namespace dh {

// The host application's activity as the game reaches it: instance and class methods
// invoked by name. Implemented by the Android runtime bridge or the desktop simulator.
class HostActivity {
public:
    virtual ~HostActivity() = default;
    virtual HostCallResult Invoke(const std::string& method, const HostArgs& args, bool isStatic) = 0;
};

}  // namespace dh
