/*
 * Keeps reports, heartbeats, scores and published versions in one SQLite file through a single
 * connection. Open sets up the connection and migrates the schema before any other caller can hold
 * the store; after that each operation takes the mutex, builds a Statement with its values bound,
 * steps it and lets the destructor finalise it. Adding a score needs several statements to act as
 * one, so it runs in an explicit transaction. Ranked lists are read in pages, each call continuing
 * after the last result of the page before.
 */
#include "tools/service/SqliteStore.h"

#include <sqlite3.h>

#include <initializer_list>
#include <variant>

namespace dh::service {
namespace {

// UTC with milliseconds at a fixed width, so comparing two of these as text compares the times.
// The cut-offs in the queries below must keep the same format.
#define DH_NOW "(strftime('%Y-%m-%dT%H:%M:%fZ','now'))"

// Each step brings the schema to the version of its place in the list (the first to 1).
// Version 1 is the schema before versions were kept, so its statements tolerate a file
// that already has it.
const std::initializer_list<const char*> SqliteMigrations[] = {
    {
        "CREATE TABLE IF NOT EXISTS user_region ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, received_at TEXT NOT NULL DEFAULT " DH_NOW ","
        " game_id TEXT NOT NULL, version TEXT NOT NULL, ip TEXT NOT NULL, country TEXT NOT NULL,"
        " province TEXT NOT NULL, city TEXT NOT NULL, area TEXT NOT NULL, peer TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS heartbeat ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, received_at TEXT NOT NULL DEFAULT " DH_NOW ","
        " info TEXT NOT NULL, peer TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS score ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, received_at TEXT NOT NULL DEFAULT " DH_NOW ","
        " game TEXT NOT NULL, version TEXT NOT NULL, player INTEGER NOT NULL, name TEXT NOT NULL,"
        " scores INTEGER NOT NULL, time_game INTEGER NOT NULL, russian INTEGER NOT NULL, data TEXT NOT NULL,"
        " peer TEXT NOT NULL)",
        "CREATE INDEX IF NOT EXISTS score_by_game ON score (game, received_at)",
        "CREATE INDEX IF NOT EXISTS score_by_player ON score (game, player, received_at)",
        "CREATE TABLE IF NOT EXISTS version ("
        " game TEXT PRIMARY KEY, version TEXT NOT NULL, url TEXT NOT NULL)",
    },
    {
        // Best lists walk this index from the top instead of grouping every result.
        "CREATE INDEX score_by_rank ON score (game, scores DESC, id)",
    },
};
// A new migration step fails to compile until SchemaVersion is raised with it.
static_assert(std::size(SqliteMigrations) == ServiceStore::SchemaVersion);

#undef DH_NOW

// Results since a cut-off given as a date modifier such as "-7 days" (?2 <= 0: all).
#define DH_RANKED                        \
    "SELECT name, scores, id FROM score" \
    " WHERE game = ?1 AND (?2 <= 0 OR received_at >= strftime('%Y-%m-%dT%H:%M:%fZ', 'now', ?3))"
constexpr const char* RankedFromTop = DH_RANKED " ORDER BY scores DESC, id ASC LIMIT ?4";
// Continues after the result with score ?5 and id ?6. After score 500, id 12, a 500 with id 13 and
// any 499 qualify, but a 500 with id 7 was already shown. The plain "scores <= ?5" adds no
// condition; it gives SQLite a simple bound for entering the index.
constexpr const char* RankedAfter = DH_RANKED
    " AND scores <= ?5 AND (scores < ?5 OR id > ?6) ORDER BY scores DESC, id ASC LIMIT ?4";
#undef DH_RANKED

using Value = std::variant<std::string_view, std::int64_t>;

// One prepared statement with its parameters bound, finalised on every path out.
class Statement {
public:
    // Binds the values in order to parameters 1, 2 and so on. The first failure clears ok, which
    // stops the binding and makes each later step report an error, so callers check only the
    // result of stepping. SQLITE_TRANSIENT has SQLite copy the text, so the views need not outlive
    // the constructor.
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
    // Finalising null does nothing, so a failed prepare needs no special case.
    ~Statement() { sqlite3_finalize(statement); }
    // A copy would finalise the same handle twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // For statements that return no rows; a row would count as failure.
    bool Run() { return Step() == SQLITE_DONE; }
    // False means either the end of the rows or an error; Finished tells them apart.
    bool Next() { return Step() == SQLITE_ROW; }
    // Whether the rows read so far are all there are (not cut short by an error).
    bool Finished() const { return stepped == SQLITE_DONE; }
    // Valid only after Next returned true. The text is copied because SQLite's pointer lasts only
    // until the next step; NULL becomes an empty string.
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(statement, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(statement, column); }

private:
    int Step() { return stepped = ok ? sqlite3_step(statement) : SQLITE_ERROR; }

    sqlite3_stmt* statement = nullptr;
    bool ok = false;
    // Not SQLITE_DONE, so Finished is false until a step has reached the end.
    int stepped = SQLITE_OK;
};

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& file, std::string& error) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite may hand back a connection even when opening fails, and it must be closed; without
    // one, the message comes from the result code alone.
    if (opened != SQLITE_OK) {
        error = "cannot open database " + file.string() + ": " +
                (connection ? sqlite3_errmsg(connection) : sqlite3_errstr(opened));
        sqlite3_close(connection);
        return nullptr;
    }
    // Tests read the file while the service runs; wait for their short locks.
    sqlite3_busy_timeout(connection, 2000);
    // From here the store owns the connection, so the early returns below close it through the
    // destructor.
    std::unique_ptr<SqliteStore> store(new SqliteStore(connection));
    // A write-ahead log syncs once per commit and lets readers in meanwhile; still synced
    // in full, so an accepted result survives a power cut.
    if (!store->Execute("PRAGMA journal_mode = WAL") || !store->Execute("PRAGMA synchronous = FULL")) {
        error = "cannot set up " + file.string() + ": " + sqlite3_errmsg(connection);
        return nullptr;
    }
    if (!store->Migrate(error)) {
        error = "cannot create tables in " + file.string() + ": " + error;
        return nullptr;
    }
    return store;
}

// sqlite3_close refuses while statements are unfinalised; here each Statement is local to a method
// and gone by then.
SqliteStore::~SqliteStore() { sqlite3_close(db); }

// Takes no lock itself: the mutex is not recursive and callers such as AddScore already hold it.
// Open and Migrate run before the store is shared.
bool SqliteStore::Execute(const char* sql) const {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteStore::Migrate(std::string& error) {
    // One immediate transaction, so two processes opening a new file migrate it once.
    if (!Execute("BEGIN IMMEDIATE")) {
        error = sqlite3_errmsg(db);
        return false;
    }
    bool ok = Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    // Yields one row even for an empty table, where COALESCE turns NULL into 0. A new file thus
    // runs steps 1 and 2, and a file at version 1 only the second.
    Statement current(db, "SELECT COALESCE(MAX(version), 0) FROM schema_version", {});
    ok = ok && current.Next();
    const std::int64_t from = ok ? current.Int(0) : 0;
    if (ok && from > SchemaVersion) {
        error = "its schema version " + std::to_string(from) + " is newer than this service's " +
                std::to_string(SchemaVersion);
        Execute("ROLLBACK");
        return false;
    }
    // Each step adds its own version row, so MAX finds the latest. After a failure ok stays false
    // and nothing more is executed, leaving the rollback to undo the earlier steps.
    for (std::int64_t version = from + 1; ok && version <= SchemaVersion; ++version) {
        for (const char* sql : SqliteMigrations[version - 1]) ok = ok && Execute(sql);
        ok = ok && Statement(db, "INSERT INTO schema_version (version) VALUES (?)", {version}).Run();
    }
    if (ok && Execute("COMMIT")) return true;
    // Read before the ROLLBACK, which would replace the message.
    error = sqlite3_errmsg(db);
    Execute("ROLLBACK");
    return false;
}

// Copied under the lock, since the next call on the connection may overwrite SQLite's buffer.
std::string SqliteStore::LastError() const {
    std::lock_guard lock(mutex);
    return sqlite3_errmsg(db);
}

bool SqliteStore::Healthy() const {
    std::lock_guard lock(mutex);
    // COUNT gives a row even for an empty table, so no row means the read failed.
    Statement probe(db, "SELECT COUNT(*) FROM schema_version", {});
    return probe.Next();
}

bool SqliteStore::AddUserRegion(const UserRegionReport& report, std::string_view peer) {
    std::lock_guard lock(mutex);
    return Statement(db,
                     "INSERT INTO user_region (game_id, version, ip, country, province, city, area, peer)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     {report.gameId, report.version, report.ip, report.country, report.province, report.city,
                      report.area, peer})
        .Run();
}

bool SqliteStore::AddHeartbeat(std::string_view info, std::string_view peer) {
    std::lock_guard lock(mutex);
    return Statement(db, "INSERT INTO heartbeat (info, peer) VALUES (?, ?)", {info, peer}).Run();
}

// The mutex is held from BEGIN to the end because a transaction belongs to the connection, not the
// thread: another thread's insert would otherwise join it and be rolled back with it. The
// immediate BEGIN takes the write lock before the checks, so no other process can insert between
// them and the insert.
SqliteStore::ScoreAdded SqliteStore::AddScore(const ScoreSubmission& score, std::string_view peer, int maxPerHour) {
    std::lock_guard lock(mutex);
    if (!Execute("BEGIN IMMEDIATE")) return ScoreAdded::Failed;
    const ScoreAdded added = AddScoreChecked(score, peer, maxPerHour);
    if (added == ScoreAdded::Added ? Execute("COMMIT") : Execute("ROLLBACK")) return added;
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    Execute("ROLLBACK");
    return ScoreAdded::Failed;
}

// Must run inside AddScore's transaction. Repeats are looked for first, so a resend is answered
// Repeated even when the player is at the limit. Neither russian nor peer is part of the
// comparison.
SqliteStore::ScoreAdded SqliteStore::AddScoreChecked(const ScoreSubmission& score, std::string_view peer,
                                                     int maxPerHour) {
    Statement same(db,
                   "SELECT 1 FROM score WHERE game = ? AND version = ? AND player = ? AND name = ? AND scores = ?"
                   " AND time_game = ? AND data = ? LIMIT 1",
                   {score.game, score.version, score.player, score.name, score.scores, score.timeGame, score.data});
    if (same.Next()) return ScoreAdded::Repeated;
    if (!same.Finished()) return ScoreAdded::Failed;
    Statement recent(db,
                     "SELECT COUNT(*) FROM score WHERE game = ? AND player = ?"
                     " AND received_at >= strftime('%Y-%m-%dT%H:%M:%fZ', 'now', '-1 hours')",
                     {score.game, score.player});
    if (!recent.Next()) return ScoreAdded::Failed;
    // With maxPerHour 3, two stored results let a third in, and three refuse the next. Refused
    // submissions are not stored and so don't count.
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

std::optional<std::vector<SqliteStore::RankedResult>> SqliteStore::RankedResults(std::string_view game, int days,
                                                                                 const RankedResult* after,
                                                                                 int limit) const {
    std::lock_guard lock(mutex);
    // 7 days become "-7 days". For days <= 0 the query ignores this text; widening before the
    // negation keeps the smallest int from overflowing.
    const std::string since = std::to_string(-static_cast<long long>(days)) + " days";
    // Values follow the numbers in the SQL, so the limit (?4) comes before the position (?5, ?6).
    // Either branch builds the Statement in place, as it can't be copied.
    Statement query = after
                          ? Statement(db, RankedAfter,
                                      {game, std::int64_t{days}, since, std::int64_t{limit}, after->scores, after->id})
                          : Statement(db, RankedFromTop, {game, std::int64_t{days}, since, std::int64_t{limit}});
    std::vector<RankedResult> results;
    while (query.Next()) results.push_back({query.Text(0), query.Int(1), query.Int(2)});
    // Rows read before an error are dropped: BestScores takes a page shorter than its limit for
    // the end of the board and would return a cut-off list as complete.
    if (!query.Finished()) return std::nullopt;
    return results;
}

// game is the primary key, so publishing again replaces the row and each game keeps one version.
bool SqliteStore::SetVersion(std::string_view game, const VersionRecord& record) {
    std::lock_guard lock(mutex);
    return Statement(db,
                     "INSERT INTO version (game, version, url) VALUES (?, ?, ?)"
                     " ON CONFLICT (game) DO UPDATE SET version = excluded.version, url = excluded.url",
                     {game, record.version, record.url})
        .Run();
}

std::optional<VersionRecord> SqliteStore::FindVersion(std::string_view game) const {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT version, url FROM version WHERE game = ?", {game});
    if (!query.Next()) return std::nullopt;
    return VersionRecord{query.Text(0), query.Text(1)};
}

}  // namespace dh::service
