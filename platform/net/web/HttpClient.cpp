#include "platform/net/HttpClient.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/net/PendingTransfers.h"

// The browser's fetch carries the requests. Its callbacks come from the page's event loop
// between frames; they only store the outcome, and Poll() delivers it, so the contract is
// the desktop's: completions run from Poll, once, never after Cancel.
namespace dh {
namespace {

struct Transfer {
    HttpRequestId id = 0;
    emscripten_fetch_t* fetch = nullptr;
    bool finished = false;
    std::size_t maxBodyBytes = httpDefaultMaxBodyBytes;
    std::string method = "GET";
    std::string contentType;
    std::string requestBody;
    HttpClient::Completion onDone;
    HttpResult result;
};

// Unreserved characters stay; everything else is %XX, as curl escapes form fields.
std::string Escape(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped.push_back(c);
        } else {
            escaped.push_back('%');
            escaped.push_back(digits[byte >> 4]);
            escaped.push_back(digits[byte & 15]);
        }
    }
    return escaped;
}

std::string EncodeForm(const HttpFormFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) encoded.push_back('&');
        encoded += Escape(name) + "=" + Escape(value);
    }
    return encoded;
}

void Finish(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    if (!transfer) return;  // cancelled: the client no longer waits for it
    transfer->fetch = nullptr;
    transfer->finished = true;
    HttpResult& result = transfer->result;
    result.status = fetch->status;
    const auto bytes = static_cast<std::size_t>(fetch->numBytes);
    if (bytes > transfer->maxBodyBytes) {
        result.success = false;
        result.error = "answer longer than " + std::to_string(transfer->maxBodyBytes) + " bytes";
        Log::Warning("HTTP request " + std::to_string(transfer->id) + " dropped: " + result.error);
    } else if (fetch->status == 0) {
        // No answer: the network, the address, the browser's cross-origin check or the
        // time-out; the browser says no more than that.
        result.success = false;
        result.error = "no answer from the server";
    } else {
        result.body.assign(fetch->data ? fetch->data : "", bytes);
        result.success = fetch->status >= 200 && fetch->status < 300;
        if (!result.success) result.error = "HTTP " + std::to_string(fetch->status);
    }
    emscripten_fetch_close(fetch);
}

}  // namespace

struct HttpClient::Impl {
    PendingTransfers<Transfer> pending{&Abort};

    static void Abort(Transfer& transfer) {
        if (!transfer.fetch) return;
        emscripten_fetch_t* fetch = transfer.fetch;
        transfer.fetch = nullptr;
        fetch->userData = nullptr;  // closing an open fetch reports it as failed; nobody listens
        emscripten_fetch_close(fetch);
    }

    HttpRequestId Start(Transfer& transfer, std::string_view url, Timeout timeout) {
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strncpy(attr.requestMethod, transfer.method.c_str(), sizeof(attr.requestMethod) - 1);
        // Straight to the network: emscripten's download cache in IndexedDB is not for this.
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
        attr.onsuccess = &Finish;
        attr.onerror = &Finish;
        attr.userData = &transfer;
        // Zero would mean "no limit"; a request must always end.
        attr.timeoutMSecs = static_cast<unsigned long>(std::max<long long>(1, timeout.count()));
        const char* headers[] = {"Content-Type", transfer.contentType.c_str(), nullptr};
        if (transfer.method == "POST") {
            attr.requestHeaders = headers;
            attr.requestData = transfer.requestBody.data();
            attr.requestDataSize = transfer.requestBody.size();
        }
        const std::string urlText(url);
        emscripten_fetch_t* fetch = emscripten_fetch(&attr, urlText.c_str());
        // A request the browser refuses at once may have finished (and been closed) inside.
        if (transfer.finished) return transfer.id;
        transfer.fetch = fetch;
        if (!fetch) {
            transfer.finished = true;
            transfer.result.error = "HTTP client is not available";
        }
        return transfer.id;
    }
};

HttpClient::HttpClient() : impl(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() = default;

HttpRequestId HttpClient::Get(std::string_view url, Completion onDone, Timeout timeout) {
    return impl->Start(impl->pending.Create(std::move(onDone)), url, timeout);
}

HttpRequestId HttpClient::PostForm(std::string_view url, const HttpFormFields& fields, Completion onDone,
                                   Timeout timeout) {
    return PostBody(url, EncodeForm(fields), "application/x-www-form-urlencoded", std::move(onDone), timeout);
}

HttpRequestId HttpClient::PostBody(std::string_view url, std::string body, std::string_view contentType,
                                   Completion onDone, Timeout timeout) {
    Transfer& transfer = impl->pending.Create(std::move(onDone));
    transfer.method = "POST";
    transfer.contentType = std::string(contentType);
    transfer.requestBody = std::move(body);
    return impl->Start(transfer, url, timeout);
}

bool HttpClient::Cancel(HttpRequestId id) { return impl->pending.Cancel(id); }

void HttpClient::Poll() { impl->pending.Deliver(); }

std::size_t HttpClient::PendingCount() const { return impl->pending.Count(); }

void HttpClient::SetMaxBodyBytes(std::size_t bytes) { impl->pending.SetMaxBodyBytes(bytes); }

}  // namespace dh
