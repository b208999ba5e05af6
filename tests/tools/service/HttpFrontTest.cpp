/*
 * Checks how the service treats connections and requests as such: size limits and deadlines,
 * keep-alive, the connection cap, browser origins, a locked store, shutdown, the log and several
 * workers. Tests that depend on the exact bytes or on the life of a connection go through
 * RawConnection, the others through the fixture's client. What the routes stored is read from the
 * SQLite file directly, and StoreLock blocks that same file. The tests start the service
 * themselves, since they need different options.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "RawConnection.h"
#include "ServiceFixture.h"
#include "tests/support/ServiceDatabaseRows.h"

namespace dh::service {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Deadlines short enough for a quick test, long enough for a loaded machine.
const std::vector<std::string> ShortDeadlines = {"--idle-timeout-ms", "300", "--header-timeout-ms", "300",
                                                 "--body-timeout-ms", "300", "--max-body-bytes",    "1024"};

// extraHeaders has to hold whole lines, each with its own CRLF, because the blank line that ends
// the head is added right after it.
std::string Get(const std::string& target, const std::string& extraHeaders = "") {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders + "\r\n";
}

// Content-Length is taken from the body, so the request is consistent in itself; a case that needs
// a false length spells out its bytes.
std::string Post(const std::string& target, const std::string& body, const std::string& extraHeaders = "") {
    return "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Holds the store's write lock the way another process could, until released.
class StoreLock {
public:
    // BEGIN EXCLUSIVE takes the lock at once and not at the first write. A failure is only noted,
    // so a test has to check Locked() before it relies on the lock.
    explicit StoreLock(const std::filesystem::path& file) {
        sqlite3_open(file.string().c_str(), &db);
        locked = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreLock() { Release(); }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    bool Locked() const { return locked; }
    // May be called again: db is null after the first call, which skips the rollback, and
    // sqlite3_close does nothing with a null handle. The destructor depends on this when a test
    // has released the lock early.
    void Release() {
        if (db) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        db = nullptr;
    }

private:
    sqlite3* db = nullptr;
    // The outcome of the BEGIN in the constructor; Release() does not reset it.
    bool locked = false;
};

class HttpFrontTest : public ServiceFixture {
protected:
    std::filesystem::path Store() const { return dir / "data" / "service.sqlite"; }
    // Everything the routes could have written.
    std::vector<std::string> StoredRows() const {
        std::vector<std::string> rows;
        // The first column tells which table a row came from, so a failed check shows what was
        // written. Rows of version with an empty game are not counted.
        for (const char* sql :
             {"SELECT 'heartbeat', info FROM heartbeat", "SELECT 'score', name FROM score",
              "SELECT 'report', game_id FROM user_region", "SELECT 'version', game FROM version WHERE game <> ''"}) {
            for (std::string& row : DatabaseRows(Store(), sql)) rows.push_back(std::move(row));
        }
        return rows;
    }
    std::string Log() const {
        // A log that cannot be opened gives an empty text, so a test should expect some line in it
        // and not only the absence of a word.
        std::ifstream in(dir / "service.log", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(HttpFrontTest, BadRequestsGetTheir4xxAndLeaveTheStoreUntouched) {
    struct Case {
        const char* what;
        std::string bytes;
        int status;
    };
    // 4096 is 1000 in hexadecimal, the chunk size written out in the chunked case, and lies above
    // the 1024 bytes set by ShortDeadlines.
    const std::string bigBody(4096, 'x');
    // The two 408 cases stop sending halfway, so a deadline has to end the wait. The case that
    // announces 1000000000 bytes sends just one of them: the service must refuse it by the header,
    // without waiting for the rest.
    const Case cases[] = {
        {"a head that never ends", "GET /custom/infoEn?info=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ", 408},
        {"a body shorter than announced",
         "POST /highscores HTTP/1.1\r\nHost: x\r\nContent-Length: 50\r\n\r\nname=", 408},
        {"no request line", "\x01\x02garbage\r\n\r\n", 400},
        {"a body over the limit", Post("/highscores", "name=Ann&data=" + bigBody), 413},
        {"an announced body over the limit",
         "POST /gameOpNormal HTTP/1.1\r\nHost: x\r\nContent-Length: 1000000000\r\n\r\n{", 413},
        {"a chunked body over the limit",
         "POST /gameOpNormal HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n1000\r\n" + bigBody + "\r\n",
         413},
        {"a head over the limit", Get("/custom/infoEn?info=1", "X-Big: " + std::string(40000, 'h') + "\r\n"), 431},
        {"text that is not UTF-8", Get("/custom/infoEn?info=%C3%28"), 400},
        {"a form field that is not UTF-8", Post("/admin/version", "game=room&version=9&url=%FF"), 400},
    };
    StartService(ShortDeadlines);
    for (const Case& c : cases) {
        RawConnection connection(service.Port());
        ASSERT_TRUE(connection.Send(c.bytes)) << c.what;
        // 3 s is ten times the 300 ms deadlines, so a slow machine still gets its answer in time.
        const std::string answer = connection.ReadAnswer(3s);
        EXPECT_EQ(StatusOf(answer), c.status) << c.what << ": " << answer;
    }
    EXPECT_THAT(StoredRows(), ::testing::IsEmpty());
    // The service is still there for a genuine request.
    RawConnection after(service.Port());
    ASSERT_TRUE(after.Send(Get("/custom/infoEn?info=0")));
    EXPECT_EQ(StatusOf(after.ReadAnswer()), 200);
}

TEST_F(HttpFrontTest, SilentConnectionsAreClosedAfterTheIdleDeadline) {
    StartService(ShortDeadlines);
    // This one never sends a byte, while served goes quiet after one answer; both have to be
    // closed.
    RawConnection silent(service.Port());
    RawConnection served(service.Port());
    ASSERT_TRUE(served.Send(Get("/region")));
    ASSERT_EQ(StatusOf(served.ReadAnswer()), 200);
    const auto started = Clock::now();
    EXPECT_TRUE(silent.ClosedWithin(3s));
    EXPECT_TRUE(served.ClosedWithin(3s)) << "kept alive, then idle";
    // Both connections are closed by now, so this measures the later one. The clock started only
    // after served's answer was read, slightly into its 300 ms of idling, and the bound of 200 ms
    // leaves room for that.
    EXPECT_GE(Clock::now() - started, 200ms);
}

TEST_F(HttpFrontTest, KeptAliveConnectionAnswersRequestsOneAfterAnother) {
    StartService();
    RawConnection connection(service.Port());
    // Two sent at once as well as one after the other.
    ASSERT_TRUE(connection.Send(Get("/custom/infoEn?info=1") + Get("/region")));
    // ReadAnswer keeps what it has read beyond one answer for the next call, so this works even if
    // both arrive together. The two are initialised from left to right, which gives first the
    // answer to the heartbeat.
    const std::string first = connection.ReadAnswer(), second = connection.ReadAnswer();
    ASSERT_TRUE(connection.Send(Get("/custom/infoEn?info=2")));
    const std::string third = connection.ReadAnswer();
    EXPECT_EQ(StatusOf(first), 200);
    EXPECT_EQ(StatusOf(second), 200);
    EXPECT_THAT(second, HasSubstr("\"ip\": \"127.0.0.1\""));
    EXPECT_EQ(StatusOf(third), 200);
    EXPECT_THAT(first + second + third, Not(HasSubstr("Connection: close")));
    // Ordered by id, the rows also show that the requests were handled in the order they were
    // sent.
    EXPECT_THAT(DatabaseRows(Store(), "SELECT info FROM heartbeat ORDER BY id"), ::testing::ElementsAre("1", "2"));

    RawConnection closing(service.Port());
    // HTTP/1.0 needs no Host header and does not keep a connection open unless asked, so this
    // request is complete and ends its connection.
    ASSERT_TRUE(closing.Send("GET /region HTTP/1.0\r\n\r\n"));
    EXPECT_THAT(closing.ReadAnswer(), HasSubstr("Connection: close"));
    EXPECT_TRUE(closing.ClosedWithin(2s));
}

TEST_F(HttpFrontTest, ConnectionCapShedsTheOldestIdleConnection) {
    StartService({"--max-connections", "3"});
    RawConnection oldest(service.Port());
    // Sets the idle times of oldest and older clearly apart, so that the choice between them is
    // not left to chance.
    std::this_thread::sleep_for(50ms);
    RawConnection older(service.Port());
    RawConnection busy(service.Port());
    // Half a request: not idle, so not shed.
    ASSERT_TRUE(busy.Send("GET /region HTTP/1.1\r\n"));
    // Gives the service time to read the half request; until then busy would look idle too.
    std::this_thread::sleep_for(100ms);

    // The fourth connection under a cap of 3, so one of the others has to go.
    RawConnection newest(service.Port());
    ASSERT_TRUE(newest.Send(Get("/region")));
    EXPECT_EQ(StatusOf(newest.ReadAnswer()), 200);
    EXPECT_TRUE(oldest.ClosedWithin(2s));
    // One free place was enough, so the second oldest has to stay open. A pass uses up the whole
    // 200 ms.
    EXPECT_FALSE(older.ClosedWithin(200ms));
    // Completes the head begun above; a 200 shows that the connection and its first line were both
    // kept.
    ASSERT_TRUE(busy.Send("Host: 127.0.0.1\r\n\r\n"));
    EXPECT_EQ(StatusOf(busy.ReadAnswer()), 200);
}

TEST_F(HttpFrontTest, BrowserPagesFromAllowedOriginsOnlyMayCall) {
    struct Case {
        std::vector<std::string> options;
        std::string origin;
        bool allowed;
    };
    // Without an option, loopback origins are allowed with differing ports. The third origin
    // merely begins like one, so comparing prefixes would let it in. A given --allow-origin
    // replaces the default, which is why the last case is refused.
    const Case cases[] = {
        {{}, "http://127.0.0.1:8123", true},
        {{}, "http://localhost:9000", true},
        {{}, "http://127.0.0.1.evil.example:80", false},
        {{}, "https://example.org", false},
        {{"--allow-origin", "https://play.example.org"}, "https://play.example.org", true},
        {{"--allow-origin", "https://play.example.org"}, "http://127.0.0.1:8123", false},
    };
    for (const Case& c : cases) {
        StartService(c.options);
        RawConnection connection(service.Port());
        ASSERT_TRUE(connection.Send("OPTIONS /highscores HTTP/1.1\r\nHost: x\r\nOrigin: " + c.origin +
                                    "\r\nAccess-Control-Request-Method: POST\r\n"
                                    "Access-Control-Request-Headers: content-type\r\n\r\n" +
                                    Post("/highscores", "game=room&days=7&amount=10", "Origin: " + c.origin + "\r\n")));
        const std::string preflight = connection.ReadAnswer(), list = connection.ReadAnswer();
        const std::string allowOrigin = "Access-Control-Allow-Origin: " + c.origin + "\r\n";
        // A refused origin gets 403 for the preflight, but its list request is still answered with
        // 200 below. There it is the absent Access-Control-Allow-Origin header that makes a
        // browser keep the answer from the page.
        EXPECT_EQ(StatusOf(preflight), c.allowed ? 204 : 403) << c.origin;
        EXPECT_EQ(preflight.find(allowOrigin) != std::string::npos, c.allowed) << c.origin << preflight;
        if (c.allowed) {
            EXPECT_THAT(preflight, HasSubstr("Access-Control-Allow-Methods: GET, POST"));
        }
        EXPECT_EQ(StatusOf(list), 200) << c.origin;
        EXPECT_EQ(list.find(allowOrigin) != std::string::npos, c.allowed) << c.origin << list;
        EXPECT_THAT(preflight + list, Not(HasSubstr("Access-Control-Allow-Origin: *")));
        EXPECT_THAT(preflight + list, Not(HasSubstr("Access-Control-Allow-Credentials")));
        // The next case needs other options, so this service has to end first.
        service.Stop();
    }
    // In order: a wildcard, a host without a scheme, a scheme without a host, a port that is not a
    // number, and a scheme other than http or https. Each has to end the process with code 2.
    for (const char* wrong : {"*", "127.0.0.1", "http://", "http://a:b", "ftp://x"}) {
        const ProcessResult run = ServiceProcess::Run({"--port", "0", "--data-dir", (dir / "data").string(),
                                                       "--game-info", gameInfoFile.string(), "--allow-origin", wrong});
        EXPECT_EQ(run.exitCode, 2) << wrong;
        EXPECT_THAT(run.err, HasSubstr("--allow-origin needs an origin")) << wrong;
    }
}

TEST_F(HttpFrontTest, StoreRoutesAnswer503WhileTheStoreCannotBeWritten) {
    StartService();
    EXPECT_EQ(Client().Get("/health")->status, 200);
    {
        StoreLock lock(Store());
        ASSERT_TRUE(lock.Locked());
        // The heartbeat has to be written, so with the lock held its route must give up with 503
        // and not wait for ever.
        EXPECT_EQ(Client().Get("/custom/infoEn?info=7")->status, 503);
        // What needs no store goes on being answered.
        EXPECT_EQ(Client().Get("/region")->status, 200);
    }
    EXPECT_EQ(Client().Get("/health")->status, 200);
    EXPECT_EQ(Client().Get("/custom/infoEn?info=8")->status, 200);
    // 7 was answered with 503 and must not be written later on, so 8 stands alone.
    EXPECT_THAT(DatabaseRows(Store(), "SELECT info FROM heartbeat"), ::testing::ElementsAre("8"));
}

TEST_F(HttpFrontTest, SigtermFinishesTheRequestInFlight) {
    StartService();
    StoreLock lock(Store());
    ASSERT_TRUE(lock.Locked());
    // The heartbeat waits on the store's lock when the stop comes.
    auto answer = std::async(std::launch::async, [client = Client()]() mutable {
        auto result = client.Get("/custom/infoEn?info=5");
        // -1 stands for a connection that ended without an answer, as a dropped request would.
        return result ? result->status : -1;
    });
    // Lets the heartbeat reach the lock; if the stop came sooner, no request would be in flight.
    std::this_thread::sleep_for(300ms);
    // Runs on a thread of its own because the stop cannot finish while the heartbeat waits for the
    // lock this test holds.
    auto stopped = std::async(std::launch::async, [this] { return service.Stop(); });
    std::this_thread::sleep_for(200ms);
    // Stopped: no new connection is accepted, and the one in flight is not dropped.
    RawConnection late(service.Port());
    // Two outcomes pass: the connection fails and Send returns false, or it is made but brings no
    // 200 within 300 ms.
    EXPECT_FALSE(late.Send(Get("/region")) && StatusOf(late.ReadAnswer(300ms)) == 200);
    // Has to come before the futures are read: the heartbeat needs the store, and the stop waits
    // for the heartbeat.
    lock.Release();
    EXPECT_EQ(answer.get(), 200);
    EXPECT_EQ(stopped.get(), 0);
    EXPECT_THAT(DatabaseRows(Store(), "SELECT info FROM heartbeat"), ::testing::ElementsAre("5"));
}

TEST_F(HttpFrontTest, LogHasOneLinePerRequestWithoutTheirValues) {
    StartService();
    ASSERT_EQ(Client().Get("/custom/infoEn?info=secret-info-value")->status, 200);
    ASSERT_EQ(Client()
                  .Post("/highscores", "game=room&name=Ann&hash=secret-hash-value", "application/x-www-form-urlencoded")
                  ->status,
              200);
    ASSERT_EQ(Client().Get("/nowhere")->status, 404);
    // Once the service has ended, no line is still to be written.
    service.Stop();
    const std::string log = Log();
    // The status follows directly after the path, so the query was left out of the line.
    EXPECT_THAT(log, ::testing::ContainsRegex("GET /custom/infoEn 200 [0-9.]+ms\n"));
    EXPECT_THAT(log, ::testing::ContainsRegex("POST /highscores 200 [0-9.]+ms\n"));
    EXPECT_THAT(log, ::testing::ContainsRegex("GET /nowhere 404 [0-9.]+ms\n"));
    // One value was sent in a query and one in a body; both begin with this word, so one search
    // covers them.
    EXPECT_THAT(log, Not(HasSubstr("secret")));
}

TEST_F(HttpFrontTest, WorkersShareOnePortAndOneStore) {
    StartService({"--workers", "3"});
    httplib::Client client = Client();
    for (int i = 0; i < 30; ++i) {
        // New connections, so that the kernel spreads them over the workers.
        httplib::Client fresh = Client();
        auto answer = fresh.Get("/custom/infoEn?info=" + std::to_string(i));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
    }
    // All thirty rows in one table show that the workers share the store; which worker gave an
    // answer is not checked.
    EXPECT_EQ(DatabaseRows(Store(), "SELECT info FROM heartbeat").size(), 30u);
    EXPECT_EQ(service.Stop(), 0);
    // No worker is left behind holding the port.
    EXPECT_FALSE(RawConnection(service.Port()).Connected());
}

}  // namespace
}  // namespace dh::service
