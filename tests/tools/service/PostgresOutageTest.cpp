/*
 * Runs the service on a PostgreSQL server that is paused, frozen and brought back while requests
 * come in, and checks what clients see and what is stored. Requests that need the store must get
 * 503 in bounded time and succeed again once the server is back, without a restart of the service.
 * The fixture starts the cluster, creates a database in it and hands that to the service; Submit
 * and ListStatus then act as clients. StoredNames reads the table directly, so that answers can be
 * compared with its rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
#include <set>
#include <thread>

#include "ServiceFixture.h"
#include "platform/net/Md5.h"
#include "tests/support/PostgresCluster.h"

namespace dh::service {
namespace {

// The service on a PostgreSQL cluster of this test's own, which the test stops and
// starts again under the service's feet.
class PostgresOutageTest : public ServiceFixture {
protected:
    // The order is fixed, since the service is given the database when it starts. A failed ASSERT
    // returns from here; gtest then skips the test itself but still calls TearDown.
    void SetUp() override {
        ServiceFixture::SetUp();
        std::string error;
        ASSERT_TRUE(cluster.Start(error)) << error;
        database = cluster.NewDatabase(error);
        ASSERT_FALSE(database.empty()) << error;
        StartService({"--database", database});
    }
    void TearDown() override {
        // The base part comes first, so the cluster is still there while it runs.
        ServiceFixture::TearDown();
        // A test that failed while the server was frozen leaves it so.
        cluster.Freeze(false);
        cluster.Remove();
    }

    // A valid submission of its own player, so that no limit refuses it; the status and body.
    std::pair<int, std::string> Submit(const std::string& name, int player,
                                       std::chrono::seconds wait = std::chrono::seconds(5)) const {
        // The first check value below repeats 60 and 700 as numbers, so it has to change along
        // with scores and timeGame.
        const std::string game = "room", version = "1.4", data = "kills: 1,", scores = "700", timeGame = "60";
        httplib::Client client = Client();
        client.set_read_timeout(wait);
        const auto answer = client.Post(
            "/highscores", httplib::Params{{"game", game},
                                           {"version", version},
                                           {"player", std::to_string(player)},
                                           {"name", name},
                                           {"scores", scores},
                                           {"time_game", timeGame},
                                           {"hash", Md5::Hex(game + version + std::to_string(60 + 700 + ScoreAddend))},
                                           {"russian", "False"},
                                           {"data", data},
                                           {"hash_data", Md5::Hex(game + version + data)}});
        // Status 0 means that no answer came within the wait, so it cannot be taken for a 503.
        return answer ? std::pair{answer->status, answer->body} : std::pair{0, std::string()};
    }
    int ListStatus() const {
        const auto answer = Client().Post("/highscores",
                                          httplib::Params{{"game", "room"}, {"days", "7"}, {"amount", "10"}});
        return answer ? answer->status : 0;
    }
    // A multiset keeps equal names, so a submission stored twice can be seen. Call it only while
    // the server runs: a failed query has no rows and looks like an empty table.
    std::multiset<std::string> StoredNames() const {
        std::multiset<std::string> names;
        PGconn* connection = PQconnectdb(database.c_str());
        PGresult* result = PQexec(connection, "SELECT name FROM score");
        for (int row = 0; row < PQntuples(result); ++row) names.insert(PQgetvalue(result, row, 0));
        PQclear(result);
        PQfinish(connection);
        return names;
    }

    test::PostgresCluster cluster;
    std::string database;
};

TEST_F(PostgresOutageTest, AnswersUnavailableWhileTheDatabaseIsAwayAndRecovers) {
    ASSERT_EQ(Submit("Before", 1), std::pair(200, std::string("players:added")));
    EXPECT_EQ(Client().Get("/health")->status, 200);
    std::string error;
    ASSERT_TRUE(cluster.Pause(error)) << error;

    // One request that writes and one that reads: both have to report the outage.
    EXPECT_EQ(Submit("During", 2).first, 503);
    EXPECT_EQ(ListStatus(), 503);
    EXPECT_EQ(Client().Get("/health")->status, 503);
    // Routes that need no store go on, so the process is up.
    EXPECT_EQ(Client().Get("/region")->status, 200);

    ASSERT_TRUE(cluster.Resume(error)) << error;
    // Connections are tried again after a short pause.
    std::pair<int, std::string> after;
    // At most 50 attempts with 100 ms between them, so the pauses add up to 5 seconds at most.
    for (int attempt = 0; attempt < 50 && after.first != 200; ++attempt) {
        after = Submit("After", 3);
        if (after.first != 200) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(after, std::pair(200, std::string("players:added")));
    EXPECT_EQ(ListStatus(), 200);
    EXPECT_EQ(Client().Get("/health")->status, 200);
    // "During" was answered with 503 and must not turn up afterwards, and "After" must be there
    // once even if it took several attempts.
    EXPECT_EQ(StoredNames(), (std::multiset<std::string>{"After", "Before"}));
}

TEST_F(PostgresOutageTest, AHungDatabaseGivesUnavailableInsteadOfHoldingTheRequest) {
    ASSERT_EQ(Submit("Before", 1), std::pair(200, std::string("players:added")));
    // A frozen server is still there but does not answer, so the service has to end the wait by a
    // time limit of its own.
    ASSERT_TRUE(cluster.Freeze(true));
    // The client waits longer than the service may: a hang shows as no answer at all.
    const int during = Submit("During", 2, std::chrono::seconds(15)).first;
    // Thawed before the status is checked, so that the recovery below is tested whatever the
    // status was.
    ASSERT_TRUE(cluster.Freeze(false));
    EXPECT_EQ(during, 503);
    std::pair<int, std::string> after;
    for (int attempt = 0; attempt < 50 && after.first != 200; ++attempt) {
        after = Submit("After", 3);
        if (after.first != 200) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(after, std::pair(200, std::string("players:added")));
}

TEST_F(PostgresOutageTest, NoSubmissionAnsweredAddedIsLostWhenTheDatabaseFallsAwayMidLoad) {
    // Cleared by the main thread to end the senders; each one finishes the submission it has begun
    // before it looks again.
    std::atomic<bool> sending = true;
    std::atomic<int> player = 0, unavailable = 0;
    std::mutex guard;
    std::set<std::string> added;
    std::vector<std::thread> senders;
    for (int t = 0; t < 4; ++t) {
        senders.emplace_back([&] {
            while (sending) {
                // The atomic increment gives each submission a number of its own across the four
                // threads, so a name found twice in the table must have been stored twice.
                const int id = ++player;
                const std::string name = "Player " + std::to_string(id);
                const auto [status, body] = Submit(name, id);
                // A missing answer, status 0, is counted nowhere, because it leaves open whether
                // the row was stored.
                if (status == 200 && body == "players:added") {
                    std::lock_guard lock(guard);
                    added.insert(name);
                } else if (status == 503) {
                    ++unavailable;
                }
            }
        });
    }
    std::string error;
    // The senders get 300 ms of normal service, 500 ms of outage and 700 ms after the return, so
    // the pause falls into running load.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The outcome is only noted until the threads are joined: an ASSERT failing here would leave
    // the function and destroy joinable threads, which ends the whole program.
    const bool paused = cluster.Pause(error);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const bool resumed = cluster.Resume(error);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    sending = false;
    for (std::thread& sender : senders) sender.join();
    ASSERT_TRUE(paused && resumed) << error;

    EXPECT_GT(unavailable, 0) << "the outage was not noticed";
    // Every "added" is in the table once; a submission whose answer was lost with the
    // connection may be stored without one, but never twice.
    const std::multiset<std::string> stored = StoredNames();
    for (const std::string& name : added) EXPECT_EQ(stored.count(name), 1u) << name;
    // The set drops repeated names, so equal sizes mean that none occurs twice, including those
    // whose answer was lost.
    EXPECT_EQ(std::set<std::string>(stored.begin(), stored.end()).size(), stored.size());
    // Without a single accepted submission the loop over added would pass without having checked
    // anything.
    EXPECT_GT(added.size(), 0u);
}

}  // namespace
}  // namespace dh::service
