#pragma once

#include <string>
#include <variant>
#include <vector>

namespace dh {

// An argument as the host receives it: a boxed string, bool or int.
using HostArg = std::variant<std::string, bool, int>;
using HostArgs = std::vector<HostArg>;

// What a host method returned; monostate for a method without result.
using HostValue = std::variant<std::monostate, std::string, bool, int>;

// The outcome of one invocation on the host side.
struct HostCallResult {
    bool ok = false;
    HostValue value;
    std::string error;  // why it failed: no such method, the host raised, ...
};

// "true", "12", "text": for logs and for comparing recorded calls.
std::string HostArgText(const HostArg& arg);

}  // namespace dh
