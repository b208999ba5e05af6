/*
 * Keeps reports, scores and game versions in PostgreSQL through libpq. Open first brings the
 * schema up to date on a connection of its own, then builds the store around a pool. A call leases
 * a pooled connection, sends a prepared statement through Run and waits in Answer until a
 * deadline. Single statements commit by themselves, while a submission runs its checks and its
 * insert in one transaction under a lock for that player. Database failures come back as false,
 * nullopt or Failed.
 */
#include "tools/service/PostgresStore.h"

#include <libpq-fe.h>
#include <poll.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <initializer_list>

namespace dh::service {
namespace {

// Each step brings the schema to the version of its place in the list; the tables and
// columns are the SQLite store's.
const std::initializer_list<const char*> PostgresMigrations[] = {
    {
        "CREATE TABLE user_region ("
        " id BIGSERIAL PRIMARY KEY, received_at TIMESTAMPTZ NOT NULL DEFAULT now(),"
        " game_id TEXT NOT NULL, version TEXT NOT NULL, ip TEXT NOT NULL, country TEXT NOT NULL,"
        " province TEXT NOT NULL, city TEXT NOT NULL, area TEXT NOT NULL, peer TEXT NOT NULL)",
        "CREATE TABLE heartbeat ("
        " id BIGSERIAL PRIMARY KEY, received_at TIMESTAMPTZ NOT NULL DEFAULT now(),"
        " info TEXT NOT NULL, peer TEXT NOT NULL)",
        "CREATE TABLE score ("
        " id BIGSERIAL PRIMARY KEY, received_at TIMESTAMPTZ NOT NULL DEFAULT now(),"
        " game TEXT NOT NULL, version TEXT NOT NULL, player BIGINT NOT NULL, name TEXT NOT NULL,"
        " scores BIGINT NOT NULL, time_game BIGINT NOT NULL, russian INTEGER NOT NULL, data TEXT NOT NULL,"
        " peer TEXT NOT NULL)",
        "CREATE INDEX score_by_game ON score (game, received_at)",
        "CREATE INDEX score_by_player ON score (game, player, received_at)",
        "CREATE TABLE version (game TEXT PRIMARY KEY, version TEXT NOT NULL, url TEXT NOT NULL)",
    },
    {
        "CREATE INDEX score_by_rank ON score (game, scores DESC, id)",
    },
};
// A new step needs a higher SchemaVersion too, since Migrate uses the version as its index into
// this list.
static_assert(std::size(PostgresMigrations) == ServiceStore::SchemaVersion);

// Held while migrating, so that processes starting together migrate once.
constexpr const char* MigrationLock = "SELECT pg_advisory_xact_lock(7319, 1)";

// Shared by both ranked statements, so $1 is the game and $2 the days in each. Zero or fewer days
// switch the time filter off; 7 keeps the results of the last 7 days.
#define DH_RANKED                        \
    "SELECT name, scores, id FROM score" \
    " WHERE game = $1 AND ($2::integer <= 0 OR received_at >= now() - make_interval(days => $2::integer))"

// Parameters are matched by position only, so the order of $1, $2 and so on must agree with the
// braced list at each Run or Execute call. Every pooled connection prepares all of these when it
// opens, so one statement the server rejects makes the whole connect fail.
const std::vector<PostgresPool::Prepared> Statements = {
    {"health", "SELECT 1"},
    {"add_region",
     "INSERT INTO user_region (game_id, version, ip, country, province, city, area, peer)"
     " VALUES ($1, $2, $3, $4, $5, $6, $7, $8)"},
    {"add_heartbeat", "INSERT INTO heartbeat (info, peer) VALUES ($1, $2)"},
    {"lock_player", "SELECT pg_advisory_xact_lock(hashtextextended($1::text || chr(31) || $2::text, 7319))"},
    {"same_score",
     "SELECT 1 FROM score WHERE game = $1 AND version = $2 AND player = $3 AND name = $4 AND scores = $5"
     " AND time_game = $6 AND data = $7 LIMIT 1"},
    {"recent_scores",
     "SELECT count(*) FROM score WHERE game = $1 AND player = $2 AND received_at >= now() - interval '1 hour'"},
    {"add_score",
     "INSERT INTO score (game, version, player, name, scores, time_game, russian, data, peer)"
     " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9)"},
    {"ranked_from_top", DH_RANKED " ORDER BY scores DESC, id ASC LIMIT $3"},
    {"ranked_after", DH_RANKED " AND scores <= $4 AND (scores < $4 OR id > $5) ORDER BY scores DESC, id ASC LIMIT $3"},
    {"set_version",
     "INSERT INTO version (game, version, url) VALUES ($1, $2, $3)"
     " ON CONFLICT (game) DO UPDATE SET version = excluded.version, url = excluded.url"},
    {"find_version", "SELECT version, url FROM version WHERE game = $1"},
};

#undef DH_RANKED

// A parameter in libpq's text form.
struct Param {
    // The constructors are implicit so that a braced list can mix texts and numbers. Each value is
    // copied into a string of its own because libpq needs a terminating NUL, which a string_view
    // does not promise.
    Param(std::string_view text) : text(text) {}
    Param(const std::string& text) : text(text) {}
    Param(std::int64_t number) : text(std::to_string(number)) {}
    std::string text;
};

// Owns one PGresult and clears it once, hence no copying. Null is allowed: libpq reports it as a
// fatal error with no rows, so Ok() is false.
class Result {
public:
    explicit Result(PGresult* result) : result(result) {}
    ~Result() { PQclear(result); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;

    // A statement that returns no rows ends in COMMAND_OK; a SELECT ends in TUPLES_OK even when it
    // found nothing, so callers check Rows() as well.
    bool Ok() const {
        const ExecStatusType status = PQresultStatus(result);
        return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    }
    int Rows() const { return PQntuples(result); }
    std::string Text(int row, int column) const { return PQgetvalue(result, row, column); }
    // Stays 0 when the text does not start with a number, which includes SQL NULL, since libpq
    // gives that as an empty text.
    std::int64_t Int(int row, int column) const {
        const char* text = PQgetvalue(result, row, column);
        std::int64_t value = 0;
        std::from_chars(text, text + PQgetlength(result, row, column), value);
        return value;
    }

private:
    PGresult* result;
};

// Waits until libpq has the whole answer, at most until the deadline; false on time-out.
bool WaitUntilRead(PGconn* connection, std::chrono::steady_clock::time_point deadline) {
    while (PQisBusy(connection)) {
        // Worked out anew each round, because poll may wake for only a part of the answer. The
        // cast drops fractions, so less than one millisecond left counts as time-out.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        pollfd waiting{PQsocket(connection), POLLIN, 0};
        // An interrupted poll goes on to PQconsumeInput, which does no harm when nothing has
        // arrived. A poll that timed out does the same and then ends at the check above.
        if (poll(&waiting, 1, static_cast<int>(left)) < 0 && errno != EINTR) return false;
        if (!PQconsumeInput(connection)) return false;
    }
    return true;
}

// The answer to what was just sent, waited for at most a few seconds: a server that froze
// or lost its network must not hold a request. A connection left waiting is mid-query,
// so the pool closes it on release.
Result Answer(PGconn* connection, bool sent) {
    if (!sent) return Result(nullptr);
    const auto deadline = std::chrono::steady_clock::now() + PostgresPool::AnswerLimit;
    PGresult* first = nullptr;
    // libpq accepts the next command only after PQgetResult has returned null, so the loop reads
    // to that end and keeps just the first result. Waiting before each PQgetResult keeps that call
    // from blocking past the deadline.
    while (WaitUntilRead(connection, deadline)) {
        PGresult* next = PQgetResult(connection);
        if (!next) return Result(first);
        if (first) PQclear(next);
        else first = next;
    }
    PQclear(first);
    return Result(nullptr);
}

// The prepared statement's result; libpq reads each parameter up to its first NUL.
Result Run(PGconn* connection, const char* statement, std::initializer_list<Param> params) {
    // These pointers lead into params, whose strings live until the caller's full expression ends,
    // so they outlast the send. The null lengths and formats and the final 0 select text form in
    // both directions.
    std::vector<const char*> values;
    for (const Param& param : params) values.push_back(param.text.c_str());
    return Answer(connection, PQsendQueryPrepared(connection, statement, static_cast<int>(values.size()), values.data(),
                                                  nullptr, nullptr, 0) == 1);
}

bool Command(PGconn* connection, const char* sql) { return Answer(connection, PQsendQuery(connection, sql) == 1).Ok(); }

// One statement on a pooled connection; false (noted) when it could not be run.
bool Execute(PostgresPool& pool, const char* statement, std::initializer_list<Param> params) {
    // The lease lasts through NoteError, which reads the message from the connection; releasing it
    // earlier could let another call overwrite that message.
    const PostgresPool::Lease lease = pool.Acquire();
    if (!lease) return false;
    if (Run(lease.Connection(), statement, params).Ok()) return true;
    pool.NoteError(lease.Connection(), statement);
    return false;
}

}  // namespace

// Opens nothing yet: the pool starts with empty slots and connects when one is first acquired.
PostgresStore::PostgresStore(const std::string& url) : pool(url, Connections, Statements) {}

std::unique_ptr<PostgresStore> PostgresStore::Open(const std::string& url, std::string& error) {
    // The pool's connections prepare statements on tables that may not exist yet, so
    // migrating uses a connection of its own first.
    if (!Migrate(url, error)) return nullptr;
    return std::unique_ptr<PostgresStore>(new PostgresStore(url));
}

// All steps and their version rows share one transaction, so a failure on the way leaves the
// schema as it was: closing the connection rolls everything back. A new database starts from 0 and
// runs both steps; one at version 1 runs only the second.
bool PostgresStore::Migrate(const std::string& url, std::string& error) {
    PGconn* connection = PostgresPool::ConnectTo(url);
    // The message belongs to the connection and must be copied before PQfinish. A Result still in
    // scope may be cleared afterwards, as a PGresult does not depend on its connection.
    const auto fail = [&](const char* what) {
        error = std::string(what) + ": " + PQerrorMessage(connection);
        while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
        PQfinish(connection);
        return false;
    };
    if (PQstatus(connection) != CONNECTION_OK) return fail("cannot connect to the database");
    // The lock comes before the version is read. A second process waits there, as long as Command
    // allows, and then sees the version the first one committed instead of repeating its steps.
    if (!Command(connection, "BEGIN") || !Command(connection, MigrationLock) ||
        !Command(connection, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"))
        return fail("cannot read the schema version");
    // An empty table gives 0 through COALESCE, so there is always one row to read.
    const Result current(PQexec(connection, "SELECT COALESCE(MAX(version), 0) FROM schema_version"));
    if (!current.Ok()) return fail("cannot read the schema version");
    const std::int64_t from = current.Int(0, 0);
    // An older service must not work on a schema it does not know. The text is built here because
    // the connection has no error to report.
    if (from > SchemaVersion) {
        error = "the database's schema version " + std::to_string(from) + " is newer than this service's " +
                std::to_string(SchemaVersion);
        PQfinish(connection);
        return false;
    }
    for (std::int64_t version = from + 1; version <= SchemaVersion; ++version) {
        // Versions count from 1 and the list from 0, so version 2 runs the entry at index 1.
        for (const char* sql : PostgresMigrations[version - 1])
            if (!Command(connection, sql)) return fail("cannot migrate the schema");
        const std::string text = std::to_string(version);
        const char* const param[] = {text.c_str()};
        const Result noted(PQexecParams(connection, "INSERT INTO schema_version (version) VALUES ($1::integer)", 1,
                                        nullptr, param, nullptr, nullptr, 0));
        if (!noted.Ok()) return fail("cannot migrate the schema");
    }
    // The commit also releases the advisory lock, which lasts as long as its transaction.
    if (!Command(connection, "COMMIT")) return fail("cannot migrate the schema");
    PQfinish(connection);
    return true;
}

std::string PostgresStore::LastError() const { return pool.LastError(); }

// Runs a real statement, because the status libpq keeps does not show that a server has gone until
// something is sent or read.
bool PostgresStore::Healthy() const {
    const PostgresPool::Lease lease = pool.Acquire();
    return lease && Run(lease.Connection(), "health", {}).Ok();
}

bool PostgresStore::AddUserRegion(const UserRegionReport& report, std::string_view peer) {
    return Execute(
        pool, "add_region",
        {report.gameId, report.version, report.ip, report.country, report.province, report.city, report.area, peer});
}

bool PostgresStore::AddHeartbeat(std::string_view info, std::string_view peer) {
    return Execute(pool, "add_heartbeat", {info, peer});
}

// Everything but Added ends in a rollback; a repeat or a player over the limit has written
// nothing, and the rollback frees the player's lock.
PostgresStore::ScoreAdded PostgresStore::AddScore(const ScoreSubmission& score, std::string_view peer, int maxPerHour) {
    const PostgresPool::Lease lease = pool.Acquire();
    if (!lease) return ScoreAdded::Failed;
    PGconn* connection = lease.Connection();
    if (!Command(connection, "BEGIN")) {
        pool.NoteError(connection, "cannot begin a submission");
        return ScoreAdded::Failed;
    }
    const ScoreAdded added = AddScoreLocked(connection, score, peer, maxPerHour);
    // The answer is given only once the commit is through, so an "added" is never lost.
    if (added == ScoreAdded::Added ? Command(connection, "COMMIT") : Command(connection, "ROLLBACK")) return added;
    // Noted before the ROLLBACK, since the next command replaces the connection's message.
    pool.NoteError(connection, "cannot end a submission");
    Command(connection, "ROLLBACK");
    return ScoreAdded::Failed;
}

// Needs an open transaction: outside one the lock would end with its own statement and protect
// nothing that follows.
PostgresStore::ScoreAdded PostgresStore::AddScoreLocked(PGconn* connection, const ScoreSubmission& score,
                                                        std::string_view peer, int maxPerHour) const {
    // Without the lock two copies sent at once could both find no match and both be stored. The
    // chr(31) between the parts keeps game "ab" with player 12 apart from game "ab1" with player
    // 2, which would otherwise both read "ab12".
    if (!Run(connection, "lock_player", {score.game, score.player}).Ok()) return ScoreAdded::Failed;
    // The peer and the language are not compared, so the same result sent from another address is
    // still a repeat.
    const Result same = Run(
        connection, "same_score",
        {score.game, score.version, score.player, score.name, score.scores, score.timeGame, score.data});
    if (!same.Ok()) return ScoreAdded::Failed;
    if (same.Rows() > 0) return ScoreAdded::Repeated;
    const Result recent = Run(connection, "recent_scores", {score.game, score.player});
    if (!recent.Ok() || recent.Rows() != 1) return ScoreAdded::Failed;
    // Only stored results count. With a limit of 20, the twentieth passes on a count of 19 and the
    // next one is refused on 20.
    if (recent.Int(0, 0) >= maxPerHour) return ScoreAdded::TooMany;
    const Result stored = Run(connection, "add_score",
                              {score.game, score.version, score.player, score.name, score.scores, score.timeGame,
                               std::int64_t{score.russian}, score.data, peer});
    return stored.Ok() ? ScoreAdded::Added : ScoreAdded::Failed;
}

// Reads the list in pages: pass the last row of one page as after to get the next. With rows (500,
// id 3), (500, id 7) and (400, id 1), going on after the first gives id 7 and then id 1, because
// equal scores are ordered by id. An empty vector means no more rows, nullopt a failure.
std::optional<std::vector<PostgresStore::RankedResult>> PostgresStore::RankedResults(std::string_view game, int days,
                                                                                     const RankedResult* after,
                                                                                     int limit) const {
    const PostgresPool::Lease lease = pool.Acquire();
    if (!lease) return std::nullopt;
    const Result query = after ? Run(lease.Connection(), "ranked_after",
                                     {game, std::int64_t{days}, std::int64_t{limit}, after->scores, after->id})
                               : Run(lease.Connection(), "ranked_from_top",
                                     {game, std::int64_t{days}, std::int64_t{limit}});
    if (!query.Ok()) {
        pool.NoteError(lease.Connection(), "cannot read the best list");
        return std::nullopt;
    }
    std::vector<RankedResult> results;
    for (int row = 0; row < query.Rows(); ++row)
        results.push_back({query.Text(row, 0), query.Int(row, 1), query.Int(row, 2)});
    return results;
}

// A second call for the same game overwrites its row, version and url together.
bool PostgresStore::SetVersion(std::string_view game, const VersionRecord& record) {
    return Execute(pool, "set_version", {game, record.version, record.url});
}

std::optional<VersionRecord> PostgresStore::FindVersion(std::string_view game) const {
    const PostgresPool::Lease lease = pool.Acquire();
    if (!lease) return std::nullopt;
    const Result query = Run(lease.Connection(), "find_version", {game});
    // Both a failure and an unknown game return nullopt; only the failure leaves a note for
    // LastError().
    if (!query.Ok()) pool.NoteError(lease.Connection(), "cannot read the version");
    if (!query.Ok() || query.Rows() == 0) return std::nullopt;
    return VersionRecord{query.Text(0, 0), query.Text(0, 1)};
}

}  // namespace dh::service
