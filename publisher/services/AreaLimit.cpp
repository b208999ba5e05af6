/*
 * Decides whether a user is limited from the configuration, the region and the mini-game's own
 * data, keeping no state. IsLimited runs through the rules and hands the remaining cases to
 * TimeSlotLimited; both match places through RegionIn.
 */
#include "publisher/services/AreaLimit.h"

#include <algorithm>

#include "publisher/services/GameInfo.h"
#include "publisher/services/UserRegionInfo.h"
#include "publisher/shell/MiniGameInfo.h"

namespace KorvelGame {

bool AreaLimit::IsLimited(const GameInfo& gameInfo, const UserRegionInfo& region, const MiniGameInfo& miniGameInfo) {
    if (gameInfo.ivc == 0) return true;
    if (gameInfo.swa == 1) return false;
    // Once baDef is set, an unknown province or city counts as limited.
    if (!gameInfo.baDef.empty() &&
        (region.province.empty() || region.city.empty() || RegionIn(region, {gameInfo.baDef})))
        return true;
    if (gameInfo.tmSw == 2) {
        // The country must equal a list entry, whereas the areas are matched as substrings.
        const auto& countries = gameInfo.countries;
        if (std::find(countries.begin(), countries.end(), region.country) == countries.end()) return true;
        if (region.province.empty() || region.city.empty()) return true;
        if (RegionIn(region, miniGameInfo.Areas)) return true;
        return RegionIn(region, gameInfo.areas);
    }
    // A ps of 1 skips the version comparison below, so a matching cvn does not limit the user.
    if (gameInfo.ps == 1) return TimeSlotLimited(gameInfo, region, miniGameInfo);
    if (gameInfo.cvn == miniGameInfo.GameVersion) return true;
    return TimeSlotLimited(gameInfo, region, miniGameInfo);
}

bool AreaLimit::TimeSlotLimited(const GameInfo& gameInfo, const UserRegionInfo& region,
                                const MiniGameInfo& miniGameInfo) {
    if (gameInfo.tmSw == 0) return true;
    if (!gameInfo.blkCpLc) return false;
    return RegionIn(region, miniGameInfo.Areas);
}

// "York" matches the province "New York"; an empty list matches nothing.
bool AreaLimit::RegionIn(const UserRegionInfo& region, const std::vector<std::string>& areas) {
    return std::any_of(areas.begin(), areas.end(), [&region](const std::string& area) {
        return region.province.find(area) != std::string::npos || region.city.find(area) != std::string::npos;
    });
}

}  // namespace KorvelGame
