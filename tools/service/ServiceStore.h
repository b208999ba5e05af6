#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/service/ServiceRecords.h"

namespace dh::service {

// Where the service keeps what players send: an embedded SQLite file or a PostgreSQL
// server several service processes share. Both keep the same tables and give the same
// answers; every limit that must hold across processes is decided by the database.
class ServiceStore {
public:
    // A "postgresql://" (or "postgres://") address picks PostgreSQL, anything else is an
    // SQLite file. Creates or migrates the schema; nullptr with the reason in error.
    static std::unique_ptr<ServiceStore> Open(const std::string& database, std::string& error);

    virtual ~ServiceStore() = default;
    ServiceStore() = default;
    ServiceStore(const ServiceStore&) = delete;
    ServiceStore& operator=(const ServiceStore&) = delete;

    virtual bool AddUserRegion(const UserRegionReport& report, std::string_view peer) = 0;
    virtual bool AddHeartbeat(std::string_view info, std::string_view peer) = 0;

    enum class ScoreAdded { Added, Repeated, TooMany, Failed };
    // Stores a submission unless it repeats an earlier one field for field, or its
    // player already sent `maxPerHour` results of the game within the last hour.
    virtual ScoreAdded AddScore(const ScoreSubmission& score, std::string_view peer, int maxPerHour) = 0;
    // Each name's best score for the game over the last `days` days (all time when
    // days <= 0), best first, at most `amount` rows; ties go to the earlier result.
    // nullopt when the store could not be read.
    std::optional<std::vector<ScoreRow>> BestScores(std::string_view game, int days, int amount) const;

    virtual bool SetVersion(std::string_view game, const VersionRecord& record) = 0;
    // nullopt when none was published (or the store could not be read).
    virtual std::optional<VersionRecord> FindVersion(std::string_view game) const = 0;

    // Whether the store answers a trivial query now.
    virtual bool Healthy() const = 0;
    // The last database message, for the service's own log.
    virtual std::string LastError() const = 0;

    // The schema version a store migrates to on opening.
    static constexpr int SchemaVersion = 2;

protected:
    // One result in ranking order: higher score first, then the earlier (smaller id).
    struct RankedResult {
        std::string name;
        std::int64_t scores = 0;
        std::int64_t id = 0;
    };
    // Up to `limit` of the game's results since the cut-off in ranking order, starting
    // after `after` (from the top when null); nullopt when the store could not be read.
    // Served by the index on (game, scores, id), so only the rows shown are read.
    virtual std::optional<std::vector<RankedResult>> RankedResults(std::string_view game, int days,
                                                                   const RankedResult* after, int limit) const = 0;
};

}  // namespace dh::service
