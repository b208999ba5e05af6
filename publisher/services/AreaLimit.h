#pragma once

#include <string>
#include <vector>

namespace KorvelGame {

struct GameInfo;
struct MiniGameInfo;
struct UserRegionInfo;

// Whether the configuration keeps this user's switches off. The rules are tried in
// order and the first that decides wins; "contains" is an ordinal substring test, so an
// empty list entry matches every region.
class AreaLimit {
public:
    static bool IsLimited(const GameInfo& gameInfo, const UserRegionInfo& region, const MiniGameInfo& miniGameInfo);

private:
    static bool TimeSlotLimited(const GameInfo& gameInfo, const UserRegionInfo& region,
                                const MiniGameInfo& miniGameInfo);
    static bool RegionIn(const UserRegionInfo& region, const std::vector<std::string>& areas);
};

}  // namespace KorvelGame
