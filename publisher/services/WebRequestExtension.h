#pragma once

#include <string>

#include "platform/framework/UserData.h"

namespace KorvelGame {

// Web requests of the publisher services.
class WebRequestExtension {
public:
    // Queues a GET in the framework's web request service and returns its serial id.
    // Unless the build uses the remote server, every occurrence of the build's SwUrl in
    // `url` is replaced by the mini-game info's local test server address first.
    static int SendWebRequest(const std::string& url, dh::UserData userData);

    // The address after the test-server replacement.
    static std::string ResolveUrl(const std::string& url);
};

}  // namespace KorvelGame
