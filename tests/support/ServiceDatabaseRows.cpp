/*
 * Runs one query against a SQLite file or a PostgreSQL server and turns either answer into the
 * same text rows, so a test can compare them whichever store is in use. Each call opens and closes
 * its own connection. A query that fails outright looks the same as one that selects nothing.
 */
#include "tests/support/ServiceDatabaseRows.h"

#include <libpq-fe.h>
#include <sqlite3.h>

namespace dh::service {

std::vector<std::string> DatabaseRows(const std::filesystem::path& file, const char* sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // The service may be writing to the file, so a locked database is retried for up to 2
        // seconds.
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        // A query that does not compile leaves the statement null, which skips the loop;
        // sqlite3_finalize accepts null.
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                if (c) row += "|";
                const unsigned char* text = sqlite3_column_text(statement, c);
                row += text ? reinterpret_cast<const char*>(text) : "";
            }
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
    }
    // SQLite can hand out a handle even when opening fails, so it is closed on both paths.
    sqlite3_close(db);
    return rows;
}

std::vector<std::string> DatabaseRows(const std::string& postgresUrl, const char* sql) {
    std::vector<std::string> rows;
    PGconn* connection = PQconnectdb(postgresUrl.c_str());
    if (PQstatus(connection) == CONNECTION_OK) {
        PGresult* result = PQexec(connection, sql);
        if (PQresultStatus(result) == PGRES_TUPLES_OK) {
            for (int r = 0; r < PQntuples(result); ++r) {
                std::string row;
                for (int c = 0; c < PQnfields(result); ++c) {
                    if (c) row += "|";
                    // libpq returns an empty string for a null column, so no check is needed here.
                    row += PQgetvalue(result, r, c);
                }
                rows.push_back(row);
            }
        }
        PQclear(result);
    }
    PQfinish(connection);
    return rows;
}

}  // namespace dh::service
