/*
 * Tests the HTTP client against a local server and against addresses that cannot answer. A request
 * returns its id at once, and its completion runs later, from inside Poll, so the tests poll in a
 * loop until the expected completions have arrived. Outcome collects what the client reported and
 * Seen what the server received. Network failures report status 0 with an error text, while an
 * HTTP error status keeps its number and body. Cancelling a request or destroying the client must
 * leave its completion uncalled.
 */
#include "platform/net/HttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "LocalServer.h"
#include "TestCertificate.h"
#include "platform/core/Log.h"

namespace dh {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using Clock = std::chrono::steady_clock;

// What one request's completion reported, and how often it ran.
struct Outcome {
    // Counted instead of kept as a flag, so that a completion delivered twice would show.
    int calls = 0;
    HttpResult result;

    HttpClient::Completion Sink() {
        // The callback points back to this Outcome, which therefore must not move and has to
        // outlive any request that may still complete.
        return [this](const HttpResult& r) {
            ++calls;
            result = r;
        };
    }
};

// What the server saw of the last request.
struct Seen {
    std::mutex mutex;
    std::string method, body, contentType;
    httplib::Params params;

    void Record(const httplib::Request& request) {
        // Handlers run on the server's threads while the test reads these fields on its own, so
        // both sides take the mutex.
        std::lock_guard lock(mutex);
        method = request.method;
        body = request.body;
        contentType = request.get_header_value("Content-Type");
        params = request.params;
    }
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A proxy from the environment must not sit between the client and 127.0.0.1.
        for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            unsetenv(name);
    }

    // Polls until the condition holds; false when the wall-clock limit passes first.
    bool PollUntil(HttpClient& client, const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
        const auto deadline = Clock::now() + limit;
        // The condition is checked before the first Poll, so one that already holds returns true
        // without polling. Completions run in this loop on the calling thread, so the condition
        // can read an Outcome without a lock.
        while (!done()) {
            if (Clock::now() > deadline) return false;
            client.Poll();
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    bool Await(HttpClient& client, const Outcome& outcome) {
        // Waits for the first completion only. A test that expects more passes its own condition
        // to PollUntil.
        return PollUntil(client, [&] { return outcome.calls > 0; });
    }
};

TEST_F(HttpClientTest, GetDeliversStatusBodyAndId) {
    LocalServer server;
    server.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("world", "text/plain");
    });
    server.Start();

    HttpClient client;
    Outcome outcome;
    const HttpRequestId id = client.Get(server.Url("/hello"), outcome.Sink());
    ASSERT_TRUE(Await(client, outcome));

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.result.success);
    EXPECT_EQ(outcome.result.status, 200);
    EXPECT_EQ(outcome.result.body, "world");
    EXPECT_EQ(outcome.result.error, "");
    EXPECT_EQ(outcome.result.id, id);
    // A delivered request no longer counts as pending.
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, CompletionsArriveOnlyFromPoll) {
    HttpClient client;
    Outcome outcome;
    // One Outcome serves both requests. Even the ftp address, which could be refused on the spot,
    // may not report its failure from inside Get: until the first Poll there are 0 calls and 2
    // pending requests.
    client.Get("http://127.0.0.1:" + std::to_string(UnusedPort()) + "/", outcome.Sink());
    client.Get("ftp://127.0.0.1/", outcome.Sink());
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_EQ(client.PendingCount(), 2u);
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.calls == 2; }));
}

TEST_F(HttpClientTest, FormFieldsArriveUrlEncodedInOrder) {
    LocalServer server;
    Seen seen;
    server.Routes().Post("/submit", [&](const httplib::Request& request, httplib::Response& response) {
        seen.Record(request);
        response.set_content("players:added", "text/plain");
    });
    server.Start();

    HttpClient client;
    Outcome outcome;
    // The values cover a space, characters with a meaning of their own in form data (& and =),
    // UTF-8 bytes beyond ASCII, and an empty value.
    const HttpFormFields fields = {{"game", "room"},
                                   {"name", "Ann Lee"},
                                   {"data", "kills: 3,a&b=c"},
                                   {"name2", "\xD0\x98\xD0\xB2"},
                                   {"empty", ""}};
    client.PostForm(server.Url("/submit"), fields, outcome.Sink());
    ASSERT_TRUE(Await(client, outcome));

    ASSERT_TRUE(outcome.result.success) << outcome.result.error;
    EXPECT_EQ(outcome.result.body, "players:added");
    std::lock_guard lock(seen.mutex);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
    // A space becomes %20 and not +, and & and = inside a value are escaped so that they cannot
    // split it: "a&b=c" is sent as a%26b%3Dc. UTF-8 text is escaped byte by byte, and the empty
    // field keeps its name and equals sign.
    EXPECT_EQ(seen.body, "game=room&name=Ann%20Lee&data=kills%3A%203%2Ca%26b%3Dc&name2=%D0%98%D0%B2&empty=");
    // And the server decodes them back to the original values.
    for (const auto& [name, value] : fields) {
        auto found = seen.params.find(name);
        ASSERT_NE(found, seen.params.end()) << name;
        EXPECT_EQ(found->second, value) << name;
    }
}

TEST_F(HttpClientTest, RawBodyIsSentWithItsContentType) {
    LocalServer server;
    Seen seen;
    server.Routes().Post("/gameOpNormal", [&](const httplib::Request& request, httplib::Response& response) {
        seen.Record(request);
        response.set_content(R"({"code":0})", "application/json");
    });
    server.Start();

    HttpClient client;
    Outcome outcome;
    // The ü checks that text beyond ASCII passes through unchanged, since the body must arrive
    // byte for byte and without form encoding.
    const std::string json = R"({"opCode":1,"data":{"id":"7","city":"Zürich"}})";
    client.PostBody(server.Url("/gameOpNormal"), json, "application/json", outcome.Sink());
    ASSERT_TRUE(Await(client, outcome));

    EXPECT_TRUE(outcome.result.success) << outcome.result.error;
    EXPECT_EQ(outcome.result.body, R"({"code":0})");
    std::lock_guard lock(seen.mutex);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.contentType, "application/json");
    EXPECT_EQ(seen.body, json);
}

TEST_F(HttpClientTest, StatusOutside2xxFailsButKeepsBody) {
    struct Case {
        int status;
        bool success;
    };
    // Any 2xx status counts as success, including 204, which has no body.
    const Case cases[] = {{200, true}, {201, true}, {204, true}, {404, false}, {500, false}, {503, false}};

    LocalServer server;
    // One pattern serves every case: the digits in the path are captured and become the status, so
    // /status/404 answers 404.
    server.Routes().Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        // A 204 answer may not carry a body, so none is set for it.
        if (response.status != 204)
            response.set_content("<title>page " + std::string(request.matches[1]) + "</title>", "text/html");
    });
    server.Start();

    HttpClient client;
    for (const Case& c : cases) {
        // A fresh Outcome for each case starts again at 0 calls. Otherwise Await would return at
        // once on the previous case's result.
        Outcome outcome;
        client.Get(server.Url("/status/" + std::to_string(c.status)), outcome.Sink());
        ASSERT_TRUE(Await(client, outcome)) << c.status;
        EXPECT_EQ(outcome.result.success, c.success) << c.status;
        EXPECT_EQ(outcome.result.status, c.status);
        if (c.success) {
            EXPECT_EQ(outcome.result.error, "") << c.status;
        } else {
            EXPECT_EQ(outcome.result.error, "HTTP " + std::to_string(c.status));
            EXPECT_EQ(outcome.result.body, "<title>page " + std::to_string(c.status) + "</title>");
        }
    }
}

TEST_F(HttpClientTest, InvalidAddressesFailWithErrorText) {
    const std::string cases[] = {
        "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/",  // refused
        "file:///etc/hostname",                                    // never anything but HTTP
        "ftp://127.0.0.1/",
        "not an address",
        "",
    };
    HttpClient client;
    // One client handles all the bad addresses in turn, which also shows that a failure does not
    // stop it from taking the next request.
    for (const std::string& url : cases) {
        Outcome outcome;
        client.Get(url, outcome.Sink());
        ASSERT_TRUE(Await(client, outcome)) << url;
        EXPECT_FALSE(outcome.result.success) << url;
        // Status 0 means that no HTTP answer was received, which sets these failures apart from a
        // 404 or 500.
        EXPECT_EQ(outcome.result.status, 0) << url;
        EXPECT_NE(outcome.result.error, "") << url;
        EXPECT_EQ(outcome.result.body, "") << url;
    }
}

TEST_F(HttpClientTest, SilentServerTimesOutWithoutBlockingPoll) {
    LocalServer server;
    server.Routes().Get("/silent", [&](const httplib::Request&, httplib::Response&) { server.HoldUntilShutdown(); });
    server.Start();

    HttpClient client;
    Outcome outcome;
    client.Get(server.Url("/silent"), outcome.Sink(), 300ms);
    const auto started = Clock::now();
    auto longestPoll = Clock::duration::zero();
    // The condition polls by itself so that it can time each of those calls. The longest one must
    // stay under 100 ms even though the request waits for 300 ms, because a game calling Poll
    // every frame would otherwise stall.
    const bool done = PollUntil(client, [&] {
        const auto before = Clock::now();
        client.Poll();
        longestPoll = std::max(longestPoll, Clock::now() - before);
        return outcome.calls > 0;
    });
    const auto elapsed = Clock::now() - started;

    ASSERT_TRUE(done);
    EXPECT_FALSE(outcome.result.success);
    EXPECT_EQ(outcome.result.status, 0);
    EXPECT_THAT(outcome.result.error, HasSubstr("timed out"));
    // Leaves 20 ms of tolerance below the timeout of 300 ms, as timers and clocks may round
    // differently.
    EXPECT_GE(elapsed, 280ms);
    EXPECT_LT(elapsed, 3s);
    EXPECT_LT(longestPoll, 100ms);
}

TEST_F(HttpClientTest, ZeroTimeoutStillEnds) {
    LocalServer server;
    server.Routes().Get("/silent", [&](const httplib::Request&, httplib::Response&) { server.HoldUntilShutdown(); });
    server.Start();

    HttpClient client;
    Outcome outcome;
    // Zero must not be taken to mean "no limit": the server holds the request, so without a
    // timeout Await would give up after 5 s.
    client.Get(server.Url("/silent"), outcome.Sink(), 0ms);
    ASSERT_TRUE(Await(client, outcome));
    EXPECT_FALSE(outcome.result.success);
}

TEST_F(HttpClientTest, CancelledRequestNeverCompletes) {
    LocalServer server;
    server.Routes().Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        // The delay leaves time to cancel the request before an answer exists.
        std::this_thread::sleep_for(100ms);
        response.set_content("late", "text/plain");
    });
    server.Start();

    HttpClient client;
    Outcome cancelled, kept;
    const HttpRequestId id = client.Get(server.Url("/slow"), cancelled.Sink());
    client.Get(server.Url("/slow"), kept.Sink());
    client.Poll();
    EXPECT_TRUE(client.Cancel(id));
    // The second call returns false because the id was removed by the first. The same holds at the
    // end of the test for a request that has already completed.
    EXPECT_FALSE(client.Cancel(id));
    EXPECT_EQ(client.PendingCount(), 1u);

    ASSERT_TRUE(Await(client, kept));
    // The condition is never true, so this polls for the full 200 ms and the false result is
    // ignored. It gives the cancelled request's late answer time to arrive and be wrongly
    // delivered.
    PollUntil(
        client, [] { return false; }, 200ms);
    EXPECT_EQ(cancelled.calls, 0);
    EXPECT_TRUE(kept.result.success);
    EXPECT_FALSE(client.Cancel(kept.result.id));
}

TEST_F(HttpClientTest, CompletionCanCancelAndStartRequests) {
    HttpClient client;
    const std::string refused = "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/";
    Outcome second, third;
    // Captured by reference because the second request does not exist yet when the first callback
    // is written. It is set before any Poll, and callbacks run only from Poll, so the first one
    // sees the real id.
    HttpRequestId secondId = 0;
    // Both fail at once, so both are delivered in the same Poll; the first cancels the
    // second before its turn and queues a third.
    client.Get(refused, [&](const HttpResult&) {
        client.Cancel(secondId);
        // Starting a request from within a completion changes the client's list of requests while
        // Poll is delivering, which the client has to tolerate.
        client.Get(refused, third.Sink());
    });
    secondId = client.Get(refused, second.Sink());
    ASSERT_TRUE(PollUntil(client, [&] { return third.calls > 0; }));
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, DestroyingClientDropsPendingRequests) {
    LocalServer server;
    const auto hold = [&](const httplib::Request&, httplib::Response&) { server.HoldUntilShutdown(); };
    server.Routes().Get("/silent", hold);
    server.Routes().Post("/silent", hold);
    server.Start();

    // Declared outside the block so that it outlives the client and can still be read after the
    // client is gone.
    Outcome outcome;
    {
        HttpClient client;
        client.Get(server.Url("/silent"), outcome.Sink());
        client.PostBody(server.Url("/silent"), "{}", "application/json", outcome.Sink());
        // A few polls let the connections get under way, so the client is destroyed with requests
        // in progress and not just queued.
        for (int i = 0; i < 10; ++i) {
            client.Poll();
            std::this_thread::sleep_for(2ms);
        }
    }
    EXPECT_EQ(outcome.calls, 0);
}

TEST_F(HttpClientTest, OversizedAnswerFails) {
    LocalServer server;
    server.Routes().Get("/big", [](const httplib::Request&, httplib::Response& response) {
        // 5000 bytes against a limit of 1000, so the answer is clearly too long even though its
        // status is a success.
        response.set_content(std::string(5000, 'x'), "text/plain");
    });
    server.Start();

    LogCapture log;
    HttpClient client;
    client.SetMaxBodyBytes(1000);
    Outcome outcome;
    const HttpRequestId id = client.Get(server.Url("/big"), outcome.Sink());
    ASSERT_TRUE(Await(client, outcome));
    EXPECT_FALSE(outcome.result.success);
    EXPECT_THAT(outcome.result.error, HasSubstr("1000 bytes"));
    // The warning carries the request id, so a dropped answer in the log can be matched to the
    // call that asked for it.
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "HTTP request " + std::to_string(id) + " dropped: answer longer than 1000 bytes"));
}

TEST_F(HttpClientTest, UntrustedCertificateIsRefused) {
    TestCertificate certificate;
    LocalServer server(certificate.Certificate(), certificate.Key());
    // Atomic because the handler would set it on a server thread while the test reads it on its
    // own.
    std::atomic<bool> answered = false;
    server.Routes().Get("/secure", [&](const httplib::Request&, httplib::Response& response) {
        answered = true;
        response.set_content("secret", "text/plain");
    });
    server.Start();

    HttpClient client;
    Outcome outcome;
    client.Get(server.Url("/secure"), outcome.Sink());
    ASSERT_TRUE(Await(client, outcome));
    EXPECT_FALSE(outcome.result.success);
    EXPECT_THAT(outcome.result.error, HasSubstr("certificate"));
    EXPECT_EQ(outcome.result.body, "");
    // The certificate is checked during the TLS handshake, before the request is sent, so the
    // handler must not have run at all. Checking just the client's error would miss a request that
    // had already gone out.
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace dh
