#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/service/ServiceRecords.h"

struct sqlite3;

namespace dh::service {

// The service's SQLite file. One connection, guarded, since the HTTP server answers
// from several threads.
class ServiceDatabase {
public:
    // Creates the file and its tables when missing; nullptr with the reason in error.
    static std::unique_ptr<ServiceDatabase> Open(const std::filesystem::path& file, std::string& error);
    ~ServiceDatabase();
    ServiceDatabase(const ServiceDatabase&) = delete;
    ServiceDatabase& operator=(const ServiceDatabase&) = delete;

    bool AddUserRegion(const UserRegionReport& report, std::string_view peer);
    bool AddHeartbeat(std::string_view info, std::string_view peer);

    enum class ScoreAdded { Added, Repeated, TooMany, Failed };
    // Stores a submission unless it repeats an earlier one field for field, or its
    // player already sent `maxPerHour` results of the game within the last hour.
    ScoreAdded AddScore(const ScoreSubmission& score, std::string_view peer, int maxPerHour);
    // Each name's best score for the game over the last `days` days (all time when
    // days <= 0), best first, at most `amount` rows; ties go to the earlier result.
    std::vector<ScoreRow> BestScores(std::string_view game, int days, int amount) const;

    bool SetVersion(std::string_view game, const VersionRecord& record);
    std::optional<VersionRecord> FindVersion(std::string_view game) const;

    // The last SQLite message, for the service's own log.
    std::string LastError() const;

private:
    explicit ServiceDatabase(sqlite3* connection) : db(connection) {}
    bool Execute(const char* sql);

    sqlite3* db;
    mutable std::mutex mutex;
};

}  // namespace dh::service
