#pragma once

#include <map>
#include <string>

#include "platform/framework/UserData.h"
#include "platform/net/HttpClient.h"

namespace dh {

class EventPool;
struct HttpResult;

// Web requests answered on the main thread: each request ends in exactly one
// WebRequestSuccessEventArgs or WebRequestFailureEventArgs (unless removed first),
// carrying the caller's user data, fired from the framework update.
class WebRequestService {
public:
    static constexpr float DefaultTimeoutSeconds = 10.0f;

    explicit WebRequestService(EventPool& events) : events(events) {}
    WebRequestService(const WebRequestService&) = delete;
    WebRequestService& operator=(const WebRequestService&) = delete;

    // Applies to requests added afterwards; values of 0 or less are ignored.
    void SetTimeout(float seconds);
    float Timeout() const { return timeoutSeconds; }

    // Each returns the request's serial id.
    int Get(const std::string& url, UserData userData = {});
    int PostForm(const std::string& url, const HttpFormFields& fields, UserData userData = {});
    int PostBody(const std::string& url, std::string body, const std::string& contentType, UserData userData = {});

    // Drops a request before its answer; no event follows. False when unknown or done.
    bool RemoveWebRequest(int serialId);
    int PendingCount() const { return static_cast<int>(pending.size()); }

    // Advances the transfers and fires the events of those that finished.
    void Update();

private:
    HttpClient::Completion Finisher(int serialId, std::string url, UserData userData);
    void Finish(int serialId, const std::string& url, UserData userData, const HttpResult& result);
    HttpClient::Timeout TimeoutDuration() const;

    EventPool& events;
    HttpClient client;
    std::map<int, HttpRequestId> pending;
    float timeoutSeconds = DefaultTimeoutSeconds;
    int nextSerialId = 1;
};

}  // namespace dh
