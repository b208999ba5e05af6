#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "tools/service/ServiceStore.h"

struct sqlite3;

namespace dh::service {

// The service's embedded SQLite file. One connection, guarded, since the HTTP server
// answers from several threads; a submission's checks and insert are one immediate
// transaction, so processes sharing the file keep the limits too.
class SqliteStore final : public ServiceStore {
public:
    // Creates the file and migrates its tables; nullptr with the reason in error.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file, std::string& error);
    ~SqliteStore() override;

    bool AddUserRegion(const UserRegionReport& report, std::string_view peer) override;
    bool AddHeartbeat(std::string_view info, std::string_view peer) override;
    ScoreAdded AddScore(const ScoreSubmission& score, std::string_view peer, int maxPerHour) override;
    bool SetVersion(std::string_view game, const VersionRecord& record) override;
    std::optional<VersionRecord> FindVersion(std::string_view game) const override;
    bool Healthy() const override;
    std::string LastError() const override;

private:
    explicit SqliteStore(sqlite3* connection) : db(connection) {}
    std::optional<std::vector<RankedResult>> RankedResults(std::string_view game, int days, const RankedResult* after,
                                                           int limit) const override;
    bool Migrate(std::string& error);
    ScoreAdded AddScoreChecked(const ScoreSubmission& score, std::string_view peer, int maxPerHour);
    bool Execute(const char* sql) const;

    sqlite3* db;
    mutable std::mutex mutex;
};

}  // namespace dh::service
