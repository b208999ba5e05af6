#pragma once

#include <cstdint>
#include <string>

namespace dh::service {

// A user-region report as the game posts it to gameOpNormal.
struct UserRegionReport {
    std::string gameId, version, ip, country, province, city, area;
};

// One accepted highscore submission.
struct ScoreSubmission {
    std::string game, version, name, data;
    std::int64_t player = 0;
    std::int64_t scores = 0;
    std::int64_t timeGame = 0;
    bool russian = false;
};

// One row of a best list, as the game's list parser reads it.
struct ScoreRow {
    int position = 0;
    std::string name;
    std::int64_t scores = 0;
};

// The newest build of a game and where to download it.
struct VersionRecord {
    std::string version, url;
};

}  // namespace dh::service
