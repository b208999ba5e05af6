/*
 * Turns HTTP calls into events. Each request takes a serial id, goes to the client with a
 * completion that remembers the id, url and user data, and stays in `pending` until it is answered
 * or removed. Update polls the client, and a completion leads to Finish, which forgets the request
 * and fires the success or failure event.
 */
#include "platform/framework/WebRequestService.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/framework/EventPool.h"
#include "platform/framework/WebRequestEventArgs.h"

namespace dh {

void WebRequestService::SetTimeout(float seconds) {
    // NaN fails this comparison too, so it leaves the timeout as it was.
    if (seconds > 0.0f) timeoutSeconds = seconds;
}

HttpClient::Timeout WebRequestService::TimeoutDuration() const {
    return std::chrono::duration_cast<HttpClient::Timeout>(std::chrono::duration<float>(timeoutSeconds));
}

HttpClient::Completion WebRequestService::Finisher(int serialId, std::string url, UserData userData) {
    // The lambda is not mutable, so its userData is const and Finish receives a copy, which it can
    // then move into the event. It also holds `this`, so the service must outlive the completion.
    return [this, serialId, url = std::move(url), userData = std::move(userData)](const HttpResult& result) {
        Finish(serialId, url, userData, result);
    };
}

int WebRequestService::Get(const std::string& url, UserData userData) {
    // Taken before the client is called, because the completion has to carry it.
    const int serialId = nextSerialId++;
    pending[serialId] = client.Get(url, Finisher(serialId, url, std::move(userData)), TimeoutDuration());
    return serialId;
}

int WebRequestService::PostForm(const std::string& url, const HttpFormFields& fields, UserData userData) {
    const int serialId = nextSerialId++;
    pending[serialId] = client.PostForm(url, fields, Finisher(serialId, url, std::move(userData)), TimeoutDuration());
    return serialId;
}

int WebRequestService::PostBody(const std::string& url, std::string body, const std::string& contentType,
                                UserData userData) {
    const int serialId = nextSerialId++;
    pending[serialId] = client.PostBody(url, std::move(body), contentType, Finisher(serialId, url, std::move(userData)),
                                        TimeoutDuration());
    return serialId;
}

bool WebRequestService::RemoveWebRequest(int serialId) {
    auto found = pending.find(serialId);
    if (found == pending.end()) return false;
    // The client knows the request by its own id, which is what `pending` stores under the serial
    // id.
    client.Cancel(found->second);
    pending.erase(found);
    return true;
}

void WebRequestService::Update() { client.Poll(); }

void WebRequestService::Finish(int serialId, const std::string& url, UserData userData, const HttpResult& result) {
    // Forgotten before the event is fired, so a handler finds it neither in PendingCount nor
    // through RemoveWebRequest.
    pending.erase(serialId);
    if (result.success) {
        auto e = ReferencePool::Acquire<WebRequestSuccessEventArgs>();
        e->serialId = serialId;
        e->webRequestUri = url;
        e->bytes = result.body;
        e->userData = std::move(userData);
        events.Fire(nullptr, std::move(e));
        return;
    }
    Log::Warning("Web request " + url + " failed: " + result.error);
    auto e = ReferencePool::Acquire<WebRequestFailureEventArgs>();
    e->serialId = serialId;
    e->webRequestUri = url;
    e->errorMessage = result.error;
    e->status = result.status;
    e->bytes = result.body;
    e->userData = std::move(userData);
    events.Fire(nullptr, std::move(e));
}

}  // namespace dh
