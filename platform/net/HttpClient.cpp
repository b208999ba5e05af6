#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

#include "platform/core/Log.h"

namespace dh {
namespace {

constexpr std::size_t DefaultMaxBodyBytes = 16u * 1024u * 1024u;
constexpr long MaxRedirects = 8;

void InitCurlOnce() {
    // libcurl 7.84 and later make this call thread-safe; it is never undone because
    // other clients may still be alive during static destruction.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) Log::Error("libcurl could not be initialised");
}

struct Transfer {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool attached = false;  // added to the multi handle
    bool finished = false;  // result ready, waiting for delivery
    bool overLimit = false;
    std::size_t maxBodyBytes = DefaultMaxBodyBytes;
    std::string requestBody;
    std::string responseBody;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpClient::Completion onDone;
    HttpResult result;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.responseBody.size() + bytes > transfer.maxBodyBytes) {
        transfer.overLimit = true;
        return 0;  // makes curl abort the transfer with a write error
    }
    transfer.responseBody.append(data, bytes);
    return bytes;
}

std::string EncodeForm(CURL* easy, const HttpFormFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) encoded.push_back('&');
        for (const std::string* part : {&name, &value}) {
            char* escaped = curl_easy_escape(easy, part->data(), static_cast<int>(part->size()));
            if (escaped) {
                encoded += escaped;
                curl_free(escaped);
            }
            if (part == &name) encoded.push_back('=');
        }
    }
    return encoded;
}

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
    HttpRequestId nextId = 1;
    std::size_t maxBodyBytes = DefaultMaxBodyBytes;

    Impl() {
        InitCurlOnce();
        multi = curl_multi_init();
        if (!multi) Log::Error("libcurl multi handle could not be created; HTTP requests will fail");
    }

    ~Impl() {
        for (auto& entry : transfers) Release(*entry.second);
        transfers.clear();
        if (multi) curl_multi_cleanup(multi);
    }

    void Release(Transfer& transfer) {
        if (transfer.attached) curl_multi_remove_handle(multi, transfer.easy);
        transfer.attached = false;
        if (transfer.easy) curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
        if (transfer.headers) curl_slist_free_all(transfer.headers);
        transfer.headers = nullptr;
    }

    static void Fail(Transfer& transfer, std::string error) {
        transfer.finished = true;
        transfer.result.success = false;
        transfer.result.error = std::move(error);
    }

    // Creates the transfer; anything that goes wrong here is reported through the normal
    // completion on the next Poll, so callers have a single path for failures.
    Transfer& Create(std::string_view url, Completion onDone, Timeout timeout) {
        auto owned = std::make_unique<Transfer>();
        Transfer& transfer = *owned;
        transfer.id = nextId++;
        transfer.result.id = transfer.id;
        transfer.onDone = std::move(onDone);
        transfer.maxBodyBytes = maxBodyBytes;
        transfers.emplace(transfer.id, std::move(owned));

        if (!multi || !(transfer.easy = curl_easy_init())) {
            Fail(transfer, "HTTP client is not available");
            return transfer;
        }
        // Zero would mean "no limit" to curl; a request must always end.
        const long ms = std::max<long>(1, static_cast<long>(timeout.count()));
        const std::string urlText(url);
        CURL* easy = transfer.easy;
        curl_easy_setopt(easy, CURLOPT_URL, urlText.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ms);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Deadhall");
        return transfer;
    }

    void SetPost(Transfer& transfer, std::string body, std::string_view contentType) {
        if (transfer.finished) return;
        transfer.requestBody = std::move(body);
        const std::string contentHeader = "Content-Type: " + std::string(contentType);
        transfer.headers = curl_slist_append(transfer.headers, contentHeader.c_str());
        // Without this curl waits for a "100 Continue" on larger bodies.
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
        curl_easy_setopt(transfer.easy, CURLOPT_HTTPHEADER, transfer.headers);
        curl_easy_setopt(transfer.easy, CURLOPT_POST, 1L);
        curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer.requestBody.size()));
        curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDS, transfer.requestBody.c_str());
    }

    HttpRequestId Start(Transfer& transfer) {
        if (!transfer.finished) {
            const CURLMcode code = curl_multi_add_handle(multi, transfer.easy);
            if (code == CURLM_OK) {
                transfer.attached = true;
            } else {
                Log::Error(std::string("HTTP request could not be queued: ") + curl_multi_strerror(code));
                Fail(transfer, curl_multi_strerror(code));
            }
        }
        return transfer.id;
    }

    void Complete(Transfer& transfer, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        Release(transfer);
        HttpResult& result = transfer.result;
        result.status = status;
        result.body = std::move(transfer.responseBody);
        transfer.finished = true;
        if (code == CURLE_OK) {
            result.success = status >= 200 && status < 300;
            if (!result.success) result.error = "HTTP " + std::to_string(status);
        } else if (transfer.overLimit) {
            result.success = false;
            result.error = "answer longer than " + std::to_string(transfer.maxBodyBytes) + " bytes";
            Log::Warning("HTTP request " + std::to_string(transfer.id) + " dropped: " + result.error);
        } else {
            result.success = false;
            result.error = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
        }
    }

    void Poll() {
        if (multi) {
            int running = 0;
            const CURLMcode code = curl_multi_perform(multi, &running);
            if (code != CURLM_OK) Log::Error(std::string("HTTP transfers stalled: ") + curl_multi_strerror(code));
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
                if (message->msg != CURLMSG_DONE) continue;
                // The message dies with the handle's removal, so read it first.
                CURL* easy = message->easy_handle;
                const CURLcode result = message->data.result;
                char* privateData = nullptr;
                curl_easy_getinfo(easy, CURLINFO_PRIVATE, &privateData);
                Complete(*reinterpret_cast<Transfer*>(privateData), result);
            }
        }
        Deliver();
    }

    void Deliver() {
        std::vector<HttpRequestId> ready;
        for (const auto& [id, transfer] : transfers)
            if (transfer->finished) ready.push_back(id);
        for (HttpRequestId id : ready) {
            // A completion delivered earlier in this loop may have cancelled this one.
            auto found = transfers.find(id);
            if (found == transfers.end()) continue;
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            transfers.erase(found);
            Release(*transfer);
            if (transfer->onDone) transfer->onDone(transfer->result);
        }
    }
};

HttpClient::HttpClient() : impl(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() = default;

HttpRequestId HttpClient::Get(std::string_view url, Completion onDone, Timeout timeout) {
    Transfer& transfer = impl->Create(url, std::move(onDone), timeout);
    if (!transfer.finished) curl_easy_setopt(transfer.easy, CURLOPT_HTTPGET, 1L);
    return impl->Start(transfer);
}

HttpRequestId HttpClient::PostForm(std::string_view url, const HttpFormFields& fields, Completion onDone,
                                   Timeout timeout) {
    Transfer& transfer = impl->Create(url, std::move(onDone), timeout);
    if (!transfer.finished)
        impl->SetPost(transfer, EncodeForm(transfer.easy, fields), "application/x-www-form-urlencoded");
    return impl->Start(transfer);
}

HttpRequestId HttpClient::PostBody(std::string_view url, std::string body, std::string_view contentType,
                                   Completion onDone, Timeout timeout) {
    Transfer& transfer = impl->Create(url, std::move(onDone), timeout);
    impl->SetPost(transfer, std::move(body), contentType);
    return impl->Start(transfer);
}

bool HttpClient::Cancel(HttpRequestId id) {
    auto found = impl->transfers.find(id);
    if (found == impl->transfers.end()) return false;
    impl->Release(*found->second);
    impl->transfers.erase(found);
    return true;
}

void HttpClient::Poll() { impl->Poll(); }

std::size_t HttpClient::PendingCount() const { return impl->transfers.size(); }

void HttpClient::SetMaxBodyBytes(std::size_t bytes) { impl->maxBodyBytes = bytes; }

}  // namespace dh
