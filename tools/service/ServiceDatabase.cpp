/*
 * Stores user-region reports, heartbeats, scores and versions in SQLite and reads the best scores
 * and versions back. Open connects and runs the schema before handing the object out; afterwards
 * each public method takes the mutex and runs its SQL through a short-lived Statement, which
 * prepares, binds, steps and finalises. Receipt times are written by SQLite itself in UTC, and the
 * hour and day limits compare them as text.
 */
#include "tools/service/ServiceDatabase.h"

#include <sqlite3.h>

#include <initializer_list>
#include <variant>

namespace dh::service {
namespace {

// The parts run from year to milliseconds at fixed width, so comparing two as text orders them in
// time. The cut-offs in AddScore and BestScores must keep the same format, or their comparisons go
// wrong.
#define DH_NOW "(strftime('%Y-%m-%dT%H:%M:%fZ','now'))"

// Run in full on every Open. IF NOT EXISTS leaves a table from an earlier run as it is, so a
// column added here does not reach an existing file.
constexpr const char* Schema[] = {
    "CREATE TABLE IF NOT EXISTS user_region ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, received_at TEXT NOT NULL DEFAULT " DH_NOW
    ","
    " game_id TEXT NOT NULL, version TEXT NOT NULL, ip TEXT NOT NULL, country TEXT NOT NULL,"
    " province TEXT NOT NULL, city TEXT NOT NULL, area TEXT NOT NULL, peer TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS heartbeat ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, received_at TEXT NOT NULL DEFAULT " DH_NOW
    ","
    " info TEXT NOT NULL, peer TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS score ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, received_at TEXT NOT NULL DEFAULT " DH_NOW
    ","
    " game TEXT NOT NULL, version TEXT NOT NULL, player INTEGER NOT NULL, name TEXT NOT NULL,"
    " scores INTEGER NOT NULL, time_game INTEGER NOT NULL, russian INTEGER NOT NULL, data TEXT NOT NULL,"
    " peer TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS score_by_game ON score (game, received_at)",
    "CREATE INDEX IF NOT EXISTS score_by_player ON score (game, player, received_at)",
    "CREATE TABLE IF NOT EXISTS version ("
    " game TEXT PRIMARY KEY, version TEXT NOT NULL, url TEXT NOT NULL)",
};

#undef DH_NOW

using Value = std::variant<std::string_view, std::int64_t>;

// One prepared statement with its parameters bound, finalised on every path out.
class Statement {
public:
    // Values bind to the question marks in order, starting at 1 as SQLite counts them. The first
    // failure clears ok, which makes Run and Next return false without stepping. SQLITE_TRANSIENT
    // has SQLite copy the text, so a view need only last through the constructor.
    Statement(sqlite3* db, const char* sql, std::initializer_list<Value> values) {
        ok = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK;
        int index = 1;
        for (const Value& value : values) {
            if (!ok) break;
            if (const auto* text = std::get_if<std::string_view>(&value))
                // An empty view may have no storage; bind "" rather than NULL.
                ok = sqlite3_bind_text(statement, index++, text->empty() ? "" : text->data(),
                                       static_cast<int>(text->size()), SQLITE_TRANSIENT) == SQLITE_OK;
            else ok = sqlite3_bind_int64(statement, index++, std::get<std::int64_t>(value)) == SQLITE_OK;
        }
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Run() { return ok && sqlite3_step(statement) == SQLITE_DONE; }
    // False means either no more rows or an error. Each call moves on one row, and Text and Int
    // may be used only after it returned true.
    bool Next() { return ok && sqlite3_step(statement) == SQLITE_ROW; }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(statement, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(statement, column); }

private:
    sqlite3_stmt* statement = nullptr;
    bool ok = false;
};

}  // namespace

std::unique_ptr<ServiceDatabase> ServiceDatabase::Open(const std::filesystem::path& file, std::string& error) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        error = "cannot open database " + file.string() + ": " +
                (connection ? sqlite3_errmsg(connection) : sqlite3_errstr(opened));
        // SQLite usually hands out a connection even when opening fails, so it must be closed, but
        // only after its message was read.
        sqlite3_close(connection);
        return nullptr;
    }
    // Tests read the file while the service runs; wait for their short locks.
    sqlite3_busy_timeout(connection, 2000);
    // From here the object owns the connection, so returning early on a failed schema statement
    // closes it.
    std::unique_ptr<ServiceDatabase> database(new ServiceDatabase(connection));
    for (const char* sql : Schema) {
        if (!database->Execute(sql)) {
            error = "cannot create tables in " + file.string() + ": " + database->LastError();
            return nullptr;
        }
    }
    return database;
}

ServiceDatabase::~ServiceDatabase() { sqlite3_close(db); }

bool ServiceDatabase::Execute(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Takes the mutex, which is not recursive, so a method that already holds it must not call this.
std::string ServiceDatabase::LastError() const {
    std::lock_guard lock(mutex);
    return sqlite3_errmsg(db);
}

bool ServiceDatabase::AddUserRegion(const UserRegionReport& report, std::string_view peer) {
    std::lock_guard lock(mutex);
    return Statement(db,
                     "INSERT INTO user_region (game_id, version, ip, country, province, city, area, peer)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     {report.gameId, report.version, report.ip, report.country, report.province, report.city,
                      report.area, peer})
        .Run();
}

bool ServiceDatabase::AddHeartbeat(std::string_view info, std::string_view peer) {
    std::lock_guard lock(mutex);
    return Statement(db, "INSERT INTO heartbeat (info, peer) VALUES (?, ?)", {info, peer}).Run();
}

ServiceDatabase::ScoreAdded ServiceDatabase::AddScore(const ScoreSubmission& score, std::string_view peer,
                                                      int maxPerHour) {
    // One lock covers both checks and the insert. If it were released in between, two threads
    // could each count 19 rows and both insert, passing a limit of 20.
    std::lock_guard lock(mutex);
    // Checked before the limit, so a repeat gets Repeated even from a player who has used up the
    // hour. The peer is not compared: the same result from another address is still a repeat.
    Statement same(db,
                   "SELECT 1 FROM score WHERE game = ? AND version = ? AND player = ? AND name = ? AND scores = ?"
                   " AND time_game = ? AND data = ? LIMIT 1",
                   {score.game, score.version, score.player, score.name, score.scores, score.timeGame, score.data});
    if (same.Next()) return ScoreAdded::Repeated;
    Statement recent(db,
                     "SELECT COUNT(*) FROM score WHERE game = ? AND player = ?"
                     " AND received_at >= strftime('%Y-%m-%dT%H:%M:%fZ', 'now', '-1 hours')",
                     {score.game, score.player});
    if (!recent.Next()) return ScoreAdded::Failed;
    if (recent.Int(0) >= maxPerHour) return ScoreAdded::TooMany;
    const bool stored = Statement(
                            db,
                            "INSERT INTO score (game, version, player, name, scores, time_game, russian, data, peer)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                            {score.game, score.version, score.player, score.name, score.scores, score.timeGame,
                             std::int64_t{score.russian}, score.data, peer})
                            .Run();
    return stored ? ScoreAdded::Added : ScoreAdded::Failed;
}

std::vector<ScoreRow> ServiceDatabase::BestScores(std::string_view game, int days, int amount) const {
    std::lock_guard lock(mutex);
    // SQLite's bare-column rule makes `id` the row that holds the maximum. The cut-off
    // comes from a bound date modifier such as "-7 days".
    const std::string since = std::to_string(-static_cast<long long>(days)) + " days";
    // Rows are grouped by name alone, so players who share a name share one row. SQLite takes a
    // negative LIMIT as no limit.
    Statement query(db,
                    "SELECT name, MAX(scores) AS best, id FROM score"
                    " WHERE game = ? AND (? <= 0 OR received_at >= strftime('%Y-%m-%dT%H:%M:%fZ', 'now', ?))"
                    " GROUP BY name ORDER BY best DESC, id ASC LIMIT ?",
                    {game, std::int64_t{days}, since, std::int64_t{amount}});
    // Positions come from the count so far, so two equal scores at the top get 1 and 2, not a
    // shared place.
    std::vector<ScoreRow> rows;
    while (query.Next()) rows.push_back({static_cast<int>(rows.size()) + 1, query.Text(0), query.Int(1)});
    return rows;
}

bool ServiceDatabase::SetVersion(std::string_view game, const VersionRecord& record) {
    std::lock_guard lock(mutex);
    // game is the primary key, so a second version for a game hits the conflict and overwrites the
    // first; excluded holds the values the insert brought.
    return Statement(db,
                     "INSERT INTO version (game, version, url) VALUES (?, ?, ?)"
                     " ON CONFLICT (game) DO UPDATE SET version = excluded.version, url = excluded.url",
                     {game, record.version, record.url})
        .Run();
}

std::optional<VersionRecord> ServiceDatabase::FindVersion(std::string_view game) const {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT version, url FROM version WHERE game = ?", {game});
    if (!query.Next()) return std::nullopt;
    return VersionRecord{query.Text(0), query.Text(1)};
}

}  // namespace dh::service
