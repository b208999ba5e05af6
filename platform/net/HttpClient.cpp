/*
 * Runs HTTP requests through a libcurl multi handle, with progress and completions driven by calls
 * to Poll rather than by a thread of its own. Get and the two Post methods create a Transfer, set
 * its options and start it, returning an id at once. Poll advances the transfers, turns finished
 * ones into results and then has the pending list deliver them. A request that fails during setup
 * is marked finished and takes the same route, so the later steps check that flag before they
 * touch its curl handle.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/net/PendingTransfers.h"

namespace dh {
namespace {

// Bounds redirect chains; curl ends a transfer that exceeds this with an error.
constexpr long MaxRedirects = 8;

// The static keeps the outcome of the first call, so later clients do not initialise again, but a
// failure is logged for each of them.
void InitCurlOnce() {
    // libcurl 7.84 and later make this call thread-safe; it is never undone because
    // other clients may still be alive during static destruction.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) Log::Error("libcurl could not be initialised");
}

// Everything one request needs while curl works on it. Curl holds raw pointers to this object, its
// error buffer and its request body, so it must stay at the same address until Release.
struct Transfer {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool attached = false;  // added to the multi handle
    bool finished = false;  // result ready, waiting for delivery
    // Tells an abort by WriteBody apart from other curl errors, so that Complete can name the
    // limit.
    bool overLimit = false;
    std::size_t maxBodyBytes = httpDefaultMaxBodyBytes;
    std::string requestBody;
    std::string responseBody;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpClient::Completion onDone;
    HttpResult result;
};

// Curl calls this for each piece of the body. The limit is checked before appending: with a limit
// of 1000 and 900 bytes stored, a piece of 200 is refused whole, while one of 100 still fits.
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

// Escapes names and values separately, so a '&' or '=' inside them cannot be taken for a
// separator. The fields a = 1 and b = "x y" give "a=1&b=x%20y".
std::string EncodeForm(CURL* easy, const HttpFormFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) encoded.push_back('&');
        for (const std::string* part : {&name, &value}) {
            char* escaped = curl_easy_escape(easy, part->data(), static_cast<int>(part->size()));
            if (escaped) {
                encoded += escaped;
                // The escaped text belongs to curl's allocator and must go back through curl_free.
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
    // The list calls Release for a transfer's curl resources, which needs the multi handle; the
    // destructor therefore empties the list before cleaning that handle up.
    PendingTransfers<Transfer> pending{[this](Transfer& transfer) { Release(transfer); }};

    Impl() {
        InitCurlOnce();
        multi = curl_multi_init();
        if (!multi) Log::Error("libcurl multi handle could not be created; HTTP requests will fail");
    }

    ~Impl() {
        // The transfers leave the multi handle before it goes.
        pending.Clear();
        if (multi) curl_multi_cleanup(multi);
    }

    // May run more than once for a transfer, since the flag and the pointers are reset as they are
    // released. The easy handle leaves the multi handle before its cleanup, and the headers are
    // freed last because the easy handle refers to them.
    void Release(Transfer& transfer) {
        if (transfer.attached) curl_multi_remove_handle(multi, transfer.easy);
        transfer.attached = false;
        if (transfer.easy) curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
        if (transfer.headers) curl_slist_free_all(transfer.headers);
        transfer.headers = nullptr;
    }

    // Sets the result without calling the completion; that waits for the delivery in Poll.
    static void Fail(Transfer& transfer, std::string error) {
        transfer.finished = true;
        transfer.result.success = false;
        transfer.result.error = std::move(error);
    }

    // Creates the transfer; anything that goes wrong here is reported through the normal
    // completion on the next Poll, so callers have a single path for failures.
    Transfer& Create(std::string_view url, Completion onDone, Timeout timeout) {
        Transfer& transfer = pending.Create(std::move(onDone));
        if (!multi || !(transfer.easy = curl_easy_init())) {
            Fail(transfer, "HTTP client is not available");
            return transfer;
        }
        // Zero would mean "no limit" to curl; a request must always end.
        const long ms = std::max<long>(1, static_cast<long>(timeout.count()));
        const std::string urlText(url);
        CURL* easy = transfer.easy;
        // Curl copies the URL, so the local string may go when this method returns.
        curl_easy_setopt(easy, CURLOPT_URL, urlText.c_str());
        // Lets Poll find the transfer again from the easy handle that curl reports as done.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        // Keeps curl from using signals for its timeouts, which would disturb a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
        // The same limit covers the connection phase and the whole transfer, so connecting uses up
        // part of the total time and does not add to it.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ms);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects get the same restriction as the first URL, so a server cannot send the client
        // on to another protocol such as file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Deadhall");
        return transfer;
    }

    void SetPost(Transfer& transfer, std::string body, std::string_view contentType) {
        if (transfer.finished) return;
        // Curl does not copy the data given as POSTFIELDS, so the body has to live in the transfer
        // until the request ends.
        transfer.requestBody = std::move(body);
        const std::string contentHeader = "Content-Type: " + std::string(contentType);
        transfer.headers = curl_slist_append(transfer.headers, contentHeader.c_str());
        // Without this curl waits for a "100 Continue" on larger bodies.
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
        curl_easy_setopt(transfer.easy, CURLOPT_HTTPHEADER, transfer.headers);
        curl_easy_setopt(transfer.easy, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes; without it curl would measure the
        // body as a C string.
        curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer.requestBody.size()));
        curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDS, transfer.requestBody.c_str());
    }

    // Returns the id even when queuing fails; the caller learns of the failure through its
    // completion.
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
        // The status must be read before Release destroys the easy handle.
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        Release(transfer);
        HttpResult& result = transfer.result;
        result.status = status;
        result.body = std::move(transfer.responseBody);
        transfer.finished = true;
        if (code == CURLE_OK) {
            // A completed exchange is still a failure outside 200 to 299: a 404 gives the error
            // "HTTP 404", with the status and body kept for the caller.
            result.success = status >= 200 && status < 300;
            if (!result.success) result.error = "HTTP " + std::to_string(status);
        } else if (transfer.overLimit) {
            result.success = false;
            result.error = "answer longer than " + std::to_string(transfer.maxBodyBytes) + " bytes";
            Log::Warning("HTTP request " + std::to_string(transfer.id) + " dropped: " + result.error);
        } else {
            result.success = false;
            // Prefers curl's detailed message and falls back to the general text for the code. The
            // buffer is part of the transfer, so it is still readable after Release.
            result.error = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
        }
    }

    void Poll() {
        if (multi) {
            int running = 0;
            // Does the work that is possible now and returns without waiting for the network, so
            // transfers advance only as often as Poll is called.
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
        // Runs even without a multi handle, so requests that failed in Create still get their
        // answer. Coming after the loop, it also delivers transfers that finished in this very
        // call.
        pending.Deliver();
    }
};

HttpClient::HttpClient() : impl(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, because a unique_ptr cannot delete an incomplete type.
HttpClient::~HttpClient() = default;

HttpRequestId HttpClient::Get(std::string_view url, Completion onDone, Timeout timeout) {
    Transfer& transfer = impl->Create(url, std::move(onDone), timeout);
    // A transfer that failed in Create may have no easy handle to set options on.
    if (!transfer.finished) curl_easy_setopt(transfer.easy, CURLOPT_HTTPGET, 1L);
    return impl->Start(transfer);
}

HttpRequestId HttpClient::PostForm(std::string_view url, const HttpFormFields& fields, Completion onDone,
                                   Timeout timeout) {
    Transfer& transfer = impl->Create(url, std::move(onDone), timeout);
    // Checked here although SetPost checks too, because the form is encoded with the easy handle
    // before SetPost is entered.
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

bool HttpClient::Cancel(HttpRequestId id) { return impl->pending.Cancel(id); }

void HttpClient::Poll() { impl->Poll(); }

std::size_t HttpClient::PendingCount() const { return impl->pending.Count(); }

void HttpClient::SetMaxBodyBytes(std::size_t bytes) { impl->pending.SetMaxBodyBytes(bytes); }

}  // namespace dh
