#pragma once

#include <string>

#include "platform/framework/GameEventArgs.h"
#include "platform/framework/UserData.h"

namespace dh {

// A web request answered with a 2xx status; `bytes` is the raw body.
class WebRequestSuccessEventArgs : public GameEventArgsOf<WebRequestSuccessEventArgs> {
public:
    int serialId = 0;
    std::string webRequestUri;
    std::string bytes;
    UserData userData;
    void Clear() override {
        serialId = 0;
        webRequestUri.clear();
        bytes.clear();
        userData.reset();
    }
};

// A web request that failed: no answer (status 0: refused, timed out, ...) or a status
// outside 2xx, whose body is kept in `bytes`.
class WebRequestFailureEventArgs : public GameEventArgsOf<WebRequestFailureEventArgs> {
public:
    int serialId = 0;
    std::string webRequestUri;
    std::string errorMessage;
    long status = 0;
    std::string bytes;
    UserData userData;
    void Clear() override {
        serialId = 0;
        webRequestUri.clear();
        errorMessage.clear();
        status = 0;
        bytes.clear();
        userData.reset();
    }
};

}  // namespace dh
