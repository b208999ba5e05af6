#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/HttpResult.h"

namespace dh {

using HttpFormFields = std::vector<std::pair<std::string, std::string>>;

// Asynchronous HTTP and HTTPS without threads of its own: transfers advance only inside
// Poll(), which the main loop calls every frame, and every completion is delivered from
// there (never from inside Get or Post), exactly once unless the request is cancelled.
// TLS peers are always verified. A completion may start or cancel requests, but must
// not destroy the client.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResult&)>;
    using Timeout = std::chrono::milliseconds;
    static constexpr Timeout DefaultTimeout{10000};

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestId Get(std::string_view url, Completion onDone, Timeout timeout = DefaultTimeout);
    // Fields are sent url-encoded, in the given order.
    HttpRequestId PostForm(std::string_view url, const HttpFormFields& fields, Completion onDone,
                           Timeout timeout = DefaultTimeout);
    HttpRequestId PostBody(std::string_view url, std::string body, std::string_view contentType, Completion onDone,
                           Timeout timeout = DefaultTimeout);

    // Drops a request that has not been delivered yet; its completion never runs.
    // Returns false when the id is unknown or already delivered.
    bool Cancel(HttpRequestId id);

    // Advances all transfers without blocking and delivers those that finished.
    void Poll();

    std::size_t PendingCount() const;

    // A longer answer fails its request instead of growing without bound.
    void SetMaxBodyBytes(std::size_t bytes);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace dh
