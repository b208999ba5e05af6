#include "tools/service/ServiceDatabase.h"

#include <sqlite3.h>

#include <initializer_list>

namespace dh::service {
namespace {

constexpr const char* Schema[] = {
    "CREATE TABLE IF NOT EXISTS user_region ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " received_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ','now')),"
    " game_id TEXT NOT NULL, version TEXT NOT NULL, ip TEXT NOT NULL, country TEXT NOT NULL,"
    " province TEXT NOT NULL, city TEXT NOT NULL, area TEXT NOT NULL, peer TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS heartbeat ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " received_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ','now')),"
    " info TEXT NOT NULL, peer TEXT NOT NULL)",
};

// One prepared statement, finalised on every path out.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement, nullptr); }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Bind(std::initializer_list<std::string_view> texts) {
        if (!statement) return false;
        int index = 1;
        for (std::string_view text : texts)
            if (sqlite3_bind_text(statement, index++, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
                SQLITE_OK)
                return false;
        return true;
    }
    bool Run() { return statement && sqlite3_step(statement) == SQLITE_DONE; }

private:
    sqlite3_stmt* statement = nullptr;
};

}  // namespace

std::unique_ptr<ServiceDatabase> ServiceDatabase::Open(const std::filesystem::path& file, std::string& error) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        error = "cannot open database " + file.string() + ": " +
                (connection ? sqlite3_errmsg(connection) : sqlite3_errstr(opened));
        sqlite3_close(connection);
        return nullptr;
    }
    // Tests read the file while the service runs; wait for their short read locks.
    sqlite3_busy_timeout(connection, 2000);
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

std::string ServiceDatabase::LastError() const {
    std::lock_guard lock(mutex);
    return sqlite3_errmsg(db);
}

bool ServiceDatabase::AddUserRegion(const UserRegionReport& report, std::string_view peer) {
    std::lock_guard lock(mutex);
    Statement insert(db,
                     "INSERT INTO user_region (game_id, version, ip, country, province, city, area, peer)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    return insert.Bind({report.gameId, report.version, report.ip, report.country, report.province, report.city,
                        report.area, peer}) &&
           insert.Run();
}

bool ServiceDatabase::AddHeartbeat(std::string_view info, std::string_view peer) {
    std::lock_guard lock(mutex);
    Statement insert(db, "INSERT INTO heartbeat (info, peer) VALUES (?, ?)");
    return insert.Bind({info, peer}) && insert.Run();
}

}  // namespace dh::service
