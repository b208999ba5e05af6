#pragma once

#include <cstddef>
#include <string>

#include "platform/net/HttpClient.h"

namespace dh {

// The game's web requests: one client for the online screens, advanced every frame in
// the world's framework phase, so answers arrive on the main thread even while the
// requesting object is inactive. A completion whose owner is gone must check for it.
class OnlineRequests {
public:
    static HttpRequestId PostForm(const std::string& url, const HttpFormFields& fields, HttpClient::Completion onDone);
    static bool Cancel(HttpRequestId id);
    static std::size_t PendingCount();
    // Drops every pending request and the frame hook.
    static void Reset();
};

}  // namespace dh
