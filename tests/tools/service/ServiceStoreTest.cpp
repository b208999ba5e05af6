#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tests/support/PostgresCluster.h"
#include "tools/service/ServiceStore.h"

namespace dh::service {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using Added = ServiceStore::ScoreAdded;

// Each engine gives a fresh place for a store, raw SQL on it (each row's columns joined
// by "|") and its way of writing "that many hours ago".
struct OnSqlite {
    static std::string NewPlace(const fs::path& dir, std::string&) { return (dir / "store.sqlite").string(); }
    static std::vector<std::string> Query(const std::string& place, const std::string& sql) {
        std::vector<std::string> rows;
        sqlite3* db = nullptr;
        sqlite3_open(place.c_str(), &db);
        sqlite3_busy_timeout(db, 2000);
        const auto collect = [](void* into, int columns, char** values, char**) {
            std::string row;
            for (int c = 0; c < columns; ++c) row += (c ? "|" : "") + std::string(values[c] ? values[c] : "");
            static_cast<std::vector<std::string>*>(into)->push_back(row);
            return 0;
        };
        char* message = nullptr;
        if (sqlite3_exec(db, sql.c_str(), collect, &rows, &message) != SQLITE_OK)
            ADD_FAILURE() << sql << ": " << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
        return rows;
    }
    static std::string HoursAgo(int hours) {
        return "strftime('%Y-%m-%dT%H:%M:%fZ', 'now', '-" + std::to_string(hours) + " hours')";
    }
};

struct OnPostgres {
    static std::string NewPlace(const fs::path&, std::string& error) { return test::SharedDatabase(error); }
    static std::vector<std::string> Query(const std::string& place, const std::string& sql) {
        std::vector<std::string> rows;
        PGconn* connection = PQconnectdb(place.c_str());
        PGresult* result = PQexec(connection, sql.c_str());
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
            ADD_FAILURE() << sql << ": " << PQerrorMessage(connection);
        for (int r = 0; status == PGRES_TUPLES_OK && r < PQntuples(result); ++r) {
            std::string row;
            for (int c = 0; c < PQnfields(result); ++c) row += (c ? "|" : "") + std::string(PQgetvalue(result, r, c));
            rows.push_back(row);
        }
        PQclear(result);
        PQfinish(connection);
        return rows;
    }
    static std::string HoursAgo(int hours) { return "now() - interval '" + std::to_string(hours) + " hours'"; }
};

ScoreSubmission StoreResult(std::string name, std::int64_t scores, std::int64_t player = 1, std::string game = "room") {
    return {std::move(game), "1.4", std::move(name), "kills: 3,", player, scores, 600, false};
}

std::vector<std::string> Shown(const std::optional<std::vector<ScoreRow>>& rows) {
    std::vector<std::string> shown;
    if (!rows) return {"(store failed)"};
    for (const ScoreRow& row : *rows)
        shown.push_back(std::to_string(row.position) + " " + row.name + " " + std::to_string(row.scores));
    return shown;
}

template <typename Engine>
class ServiceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "deadhall-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        std::string error;
        place = Engine::NewPlace(dir, error);
        ASSERT_FALSE(place.empty()) << error;
        store = Open();
        ASSERT_TRUE(store);
    }
    void TearDown() override {
        store.reset();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    std::unique_ptr<ServiceStore> Open() const {
        std::string error;
        std::unique_ptr<ServiceStore> opened = ServiceStore::Open(place, error);
        EXPECT_TRUE(opened) << error;
        return opened;
    }
    std::vector<std::string> Query(const std::string& sql) const { return Engine::Query(place, sql); }
    // Moves the named results back in time.
    void Age(const std::string& name, int hours) const {
        Query("UPDATE score SET received_at = " + Engine::HoursAgo(hours) + " WHERE name = '" + name + "'");
    }

    fs::path dir;
    std::string place;
    std::unique_ptr<ServiceStore> store;
};

using Engines = ::testing::Types<OnSqlite, OnPostgres>;
class EngineNames {
public:
    template <typename T>
    static std::string GetName(int) {
        return std::is_same_v<T, OnSqlite> ? "Sqlite" : "Postgres";
    }
};
TYPED_TEST_SUITE(ServiceStoreTest, Engines, EngineNames);

TYPED_TEST(ServiceStoreTest, MigratesOnceAndKeepsTheDataWhenOpenedAgain) {
    ASSERT_EQ(this->store->AddScore(StoreResult("Ann", 500), "peer", 20), Added::Added);
    EXPECT_TRUE(this->store->Healthy());
    // A second service on the same database finds the schema current and the result there.
    const std::unique_ptr<ServiceStore> again = this->Open();
    ASSERT_TRUE(again);
    EXPECT_THAT(this->Query("SELECT version FROM schema_version ORDER BY version"), ElementsAre("1", "2"));
    EXPECT_THAT(Shown(again->BestScores("room", 0, 10)), ElementsAre("1 Ann 500"));
}

TYPED_TEST(ServiceStoreTest, RefusesADatabaseOfANewerSchema) {
    this->Query("INSERT INTO schema_version (version) VALUES (" + std::to_string(ServiceStore::SchemaVersion + 1) +
                ")");
    std::string error;
    EXPECT_FALSE(ServiceStore::Open(this->place, error));
    EXPECT_THAT(error, HasSubstr("newer"));
}

// Results as (name, scores, hours ago, game), and the list asked for.
struct ListCase {
    const char* what;
    std::vector<std::tuple<const char*, int, int, const char*>> results;
    int days, amount;
    std::vector<std::string> expected;
};

TYPED_TEST(ServiceStoreTest, BestListsTakeEachNamesBestInOrder) {
    std::vector<std::tuple<const char*, int, int, const char*>> crowd;
    // One name holds the top 30 results: the list must look past them for the others.
    for (int k = 0; k < 30; ++k) crowd.emplace_back("Top", 1000 - k, 0, "room");
    crowd.emplace_back("Bea", 400, 0, "room");
    crowd.emplace_back("Cal", 300, 0, "room");
    const ListCase cases[] = {
        {"each name once, with its best",
         {{"Ann", 300, 0, "room"}, {"Bob", 400, 0, "room"}, {"Ann", 700, 0, "room"}, {"Bob", 100, 0, "room"}},
         7,
         10,
         {"1 Ann 700", "2 Bob 400"}},
        {"a tie goes to the earlier result",
         {{"First", 500, 0, "room"}, {"Second", 500, 0, "room"}, {"First", 500, 0, "room"}},
         7,
         10,
         {"1 First 500", "2 Second 500"}},
        {"at most the amount asked for",
         {{"Ann", 1, 0, "room"}, {"Bob", 2, 0, "room"}, {"Cal", 3, 0, "room"}},
         7,
         2,
         {"1 Cal 3", "2 Bob 2"}},
        {"older results drop out of a list of days, not of all time",
         {{"Old", 9000, 24 * 10, "room"}, {"Ann", 500, 1, "room"}},
         7,
         10,
         {"1 Ann 500"}},
        {"all time", {{"Old", 9000, 24 * 10, "room"}, {"Ann", 500, 1, "room"}}, 0, 10, {"1 Old 9000", "2 Ann 500"}},
        {"other games are not mixed in", {{"Ann", 500, 0, "room"}, {"Zed", 900, 0, "corridor"}}, 7, 10, {"1 Ann 500"}},
        {"a name that holds the top rows", crowd, 7, 3, {"1 Top 1000", "2 Bea 400", "3 Cal 300"}},
    };
    int player = 0;
    for (const ListCase& c : cases) {
        this->Query("DELETE FROM score");
        for (const auto& [name, scores, hours, game] : c.results) {
            // Every result its own player, so no limit gets in the way.
            ScoreSubmission result = StoreResult(name, scores, ++player, game);
            ASSERT_EQ(this->store->AddScore(result, "peer", 20), Added::Added) << c.what;
            if (hours > 0) this->Age(name, hours);
        }
        EXPECT_THAT(Shown(this->store->BestScores("room", c.days, c.amount)), ElementsAreArray(c.expected)) << c.what;
    }
}

TYPED_TEST(ServiceStoreTest, RefusesRepeatsAndTooManyResultsOfOnePlayer) {
    ASSERT_EQ(this->store->AddScore(StoreResult("Ann", 500), "peer", 3), Added::Added);
    EXPECT_EQ(this->store->AddScore(StoreResult("Ann", 500), "peer", 3), Added::Repeated);
    ScoreSubmission otherGame = StoreResult("Ann", 500, 1, "corridor");
    EXPECT_EQ(this->store->AddScore(otherGame, "peer", 3), Added::Added) << "a repeat is within one game";
    EXPECT_EQ(this->store->AddScore(StoreResult("Ann", 501), "peer", 3), Added::Added);
    EXPECT_EQ(this->store->AddScore(StoreResult("Ann", 502), "peer", 3), Added::Added);
    EXPECT_EQ(this->store->AddScore(StoreResult("Ann", 503), "peer", 3), Added::TooMany);
    EXPECT_EQ(this->store->AddScore(StoreResult("Bob", 503, 2), "peer", 3), Added::Added) << "the limit is per player";
    // Results older than an hour no longer count against the player.
    this->Age("Ann", 2);
    EXPECT_EQ(this->store->AddScore(StoreResult("Ann", 503), "peer", 3), Added::Added);
    EXPECT_THAT(this->Query("SELECT count(*) FROM score WHERE name = 'Ann'"), ElementsAre("5"));
}

TYPED_TEST(ServiceStoreTest, TwoServicesOnOneDatabaseKeepTheLimitsTogether) {
    const std::unique_ptr<ServiceStore> other = this->Open();
    ASSERT_TRUE(other);
    constexpr int Limit = 20;
    std::atomic<int> added = 0, repeated = 0;
    std::vector<std::thread> senders;
    for (int t = 0; t < 8; ++t) {
        ServiceStore& store = t % 2 ? *other : *this->store;
        senders.emplace_back([&, t] {
            // Each thread sends the same first result, then results of its own.
            for (int k = 0; k < 5; ++k) {
                const Added answer = store.AddScore(StoreResult("Ann", k == 0 ? 100 : 1000 * t + k), "peer", Limit);
                added += answer == Added::Added;
                repeated += answer == Added::Repeated;
            }
        });
    }
    for (std::thread& sender : senders) sender.join();
    EXPECT_EQ(repeated, 7) << "the shared first result is stored once";
    EXPECT_EQ(added, Limit);
    EXPECT_THAT(this->Query("SELECT count(*) FROM score"), ElementsAre(std::to_string(Limit)));
}

TYPED_TEST(ServiceStoreTest, KeepsTextsAsSentAndTheLatestVersion) {
    const std::string hostile = "Robert'); DROP TABLE score;-- «Ёж» 名前 \\ %";
    ScoreSubmission result = StoreResult(hostile, 700);
    result.version = hostile;
    ASSERT_EQ(this->store->AddScore(result, hostile, 20), Added::Added);
    EXPECT_THAT(Shown(this->store->BestScores("room", 7, 10)), ElementsAre("1 " + hostile + " 700"));
    EXPECT_THAT(Shown(this->store->BestScores(hostile, 7, 10)), ElementsAre());

    EXPECT_FALSE(this->store->FindVersion("room"));
    ASSERT_TRUE(this->store->SetVersion("room", {"1.5", "http://example.invalid/a"}));
    ASSERT_TRUE(this->store->SetVersion("room", {"1.6", hostile}));
    const std::optional<VersionRecord> latest = this->store->FindVersion("room");
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->version, "1.6");
    EXPECT_EQ(latest->url, hostile);

    ASSERT_TRUE(this->store->AddUserRegion({"game", "1.4", "10.0.0.1", "NL", hostile, "Delft", "-"}, "peer"));
    ASSERT_TRUE(this->store->AddHeartbeat(hostile, "peer"));
    EXPECT_THAT(this->Query("SELECT province FROM user_region"), ElementsAre(hostile));
    EXPECT_THAT(this->Query("SELECT info, peer FROM heartbeat"), ElementsAre(hostile + "|peer"));
}

// A file written before schema versions were kept: its tables and rows stay.
TEST(SqliteStoreTest, AdoptsAFileWithoutSchemaVersions) {
    const fs::path file = fs::temp_directory_path() / ("deadhall-store-old-" + std::to_string(getpid()) + ".sqlite");
    fs::remove(file);
    OnSqlite::Query(file.string(),
                    "CREATE TABLE score (id INTEGER PRIMARY KEY AUTOINCREMENT, received_at TEXT NOT NULL DEFAULT "
                    "(strftime('%Y-%m-%dT%H:%M:%fZ','now')), game TEXT NOT NULL, version TEXT NOT NULL, player "
                    "INTEGER NOT NULL, name TEXT NOT NULL, scores INTEGER NOT NULL, time_game INTEGER NOT NULL, "
                    "russian INTEGER NOT NULL, data TEXT NOT NULL, peer TEXT NOT NULL);"
                    "INSERT INTO score (game, version, player, name, scores, time_game, russian, data, peer)"
                    " VALUES ('room', '1.4', 1, 'Ann', 500, 600, 0, '', 'peer')");
    std::string error;
    const std::unique_ptr<ServiceStore> store = ServiceStore::Open(file.string(), error);
    ASSERT_TRUE(store) << error;
    EXPECT_THAT(Shown(store->BestScores("room", 0, 10)), ElementsAre("1 Ann 500"));
    EXPECT_THAT(OnSqlite::Query(file.string(), "SELECT version FROM schema_version ORDER BY version"),
                ElementsAre("1", "2"));
    EXPECT_THAT(OnSqlite::Query(file.string(), "SELECT name FROM sqlite_master WHERE name = 'score_by_rank'"),
                ElementsAre("score_by_rank"));
    fs::remove(file);
}

}  // namespace
}  // namespace dh::service
