#pragma once

#include <memory>
#include <string>

#include "tools/service/PostgresPool.h"
#include "tools/service/ServiceStore.h"

namespace dh::service {

// The service's store on a PostgreSQL server that several service processes may share.
// Every statement is prepared with parameters; a submission's checks and insert run in
// one transaction under a lock on its game and player, so the repeat and rate limits
// hold across processes.
class PostgresStore final : public ServiceStore {
public:
    // Connections each process keeps.
    static constexpr std::size_t Connections = 8;

    // Connects to `url` and migrates the schema; nullptr with the reason in error.
    static std::unique_ptr<PostgresStore> Open(const std::string& url, std::string& error);

    bool AddUserRegion(const UserRegionReport& report, std::string_view peer) override;
    bool AddHeartbeat(std::string_view info, std::string_view peer) override;
    ScoreAdded AddScore(const ScoreSubmission& score, std::string_view peer, int maxPerHour) override;
    bool SetVersion(std::string_view game, const VersionRecord& record) override;
    std::optional<VersionRecord> FindVersion(std::string_view game) const override;
    bool Healthy() const override;
    std::string LastError() const override;

private:
    explicit PostgresStore(const std::string& url);
    std::optional<std::vector<RankedResult>> RankedResults(std::string_view game, int days, const RankedResult* after,
                                                           int limit) const override;
    static bool Migrate(const std::string& url, std::string& error);
    ScoreAdded AddScoreLocked(PGconn* connection, const ScoreSubmission& score, std::string_view peer,
                              int maxPerHour) const;

    mutable PostgresPool pool;
};

}  // namespace dh::service
