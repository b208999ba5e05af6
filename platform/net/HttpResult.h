#pragma once

#include <cstdint>
#include <string>

namespace dh {

using HttpRequestId = std::uint64_t;

// The outcome of one HTTP request. A transport failure has status 0; an answer outside
// 2xx is a failure too but still carries its status and body.
struct HttpResult {
    HttpRequestId id = 0;
    bool success = false;
    long status = 0;
    std::string error;  // curl's message, or "HTTP <status>"; empty on success
    std::string body;   // raw bytes of the answer
};

}  // namespace dh
