#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/net/HttpResult.h"

namespace dh::fuzz {

// An answer of a server as the HTTP client hands it over: the first byte picks whether
// the request succeeded and its status, the rest is the body.
inline HttpResult AnswerOf(const std::uint8_t* data, std::size_t size) {
    HttpResult result;
    const std::uint8_t head = size > 0 ? data[0] : 0;
    result.success = (head & 1) == 0;
    result.status = result.success ? 200 : (head & 2) ? 500 : 0;
    if (!result.success) result.error = result.status ? "HTTP 500" : "Couldn't connect to server";
    if (size > 1) result.body.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    return result;
}

}  // namespace dh::fuzz
