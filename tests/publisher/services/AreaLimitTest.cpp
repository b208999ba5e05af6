/*
 * Checks whether a player is limited, given the server configuration, the player's region and the
 * local game info. Every case runs through the one parameterised test, and many set several rules
 * against each other to fix which of them wins.
 */
#include <gtest/gtest.h>

#include "publisher/services/AreaLimit.h"
#include "publisher/services/GameInfo.h"
#include "publisher/services/UserRegionInfo.h"
#include "publisher/shell/MiniGameInfo.h"

namespace KorvelGame {
namespace {

struct Case {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    GameInfo config;
    UserRegionInfo region;
    std::vector<std::string> localAreas;
    bool limited;
};

// The four switches come first because every case sets them; the defaults leave the other rules
// without effect.
GameInfo Config(int ivc, int swa, int ps, int tmSw, const char* cvn = "", bool blkCpLc = false, const char* baDef = "",
                std::vector<std::string> countries = {}, std::vector<std::string> areas = {}) {
    GameInfo info;
    info.ivc = ivc;
    info.swa = swa;
    info.ps = ps;
    info.tmSw = tmSw;
    info.cvn = cvn;
    info.blkCpLc = blkCpLc;
    info.baDef = baDef;
    info.countries = std::move(countries);
    info.areas = std::move(areas);
    return info;
}

// The fields are filled by position and are all text, so a swapped pair would compile and quietly
// test another region.
const UserRegionInfo Shenzhen{"中国", "广东省", "深圳市", "南山区", "10.0.0.8"};
const UserRegionInfo Beijing{"中国", "北京市", "北京市", "朝阳区", "10.0.0.9"};
const UserRegionInfo NoProvince{"中国", "", "深圳市", "", ""};
const UserRegionInfo Empty{};

class AreaLimitTest : public ::testing::TestWithParam<Case> {};

TEST_P(AreaLimitTest, Decides) {
    const Case& c = GetParam();
    MiniGameInfo miniGame;
    // Cases compare cvn with this version: "1.2.0" means the running version is under review,
    // "1.1.0" another one.
    miniGame.GameVersion = "1.2.0";
    miniGame.Areas = c.localAreas;
    EXPECT_EQ(AreaLimit::IsLimited(c.config, c.region, miniGame), c.limited);
}

// The cases fix this order. An ivc of 0 limits, then an swa of 1 allows. A baDef found in the
// province, or a missing province, limits. With tmSw 2 the country must match exactly and no area
// may match. Otherwise ps 0 with the running version limits, then tmSw 0 limits, then a local area
// does if blkCpLc is set. Area names match in part: "深圳" hits "深圳市", and an empty entry hits
// everything.
INSTANTIATE_TEST_SUITE_P(
    Rules, AreaLimitTest,
    ::testing::Values(
        Case{"InvalidConfigurationBeatsSwitchAll", Config(0, 1, 1, 1), Shenzhen, {}, true},
        Case{"SwitchAllWithEmptyRegion", Config(1, 1, 0, 0), Empty, {}, false},
        Case{"SwitchAllBeatsDefaultBlock", Config(1, 1, 0, 0, "", false, "北京"), Beijing, {}, false},
        Case{"DefaultBlockMatchesProvince", Config(1, 0, 1, 1, "", false, "北京"), Beijing, {}, true},
        Case{"DefaultBlockWithoutProvince", Config(1, 0, 1, 1, "", false, "北京"), NoProvince, {}, true},
        Case{"DefaultBlockElsewhereFallsThrough", Config(1, 0, 1, 1, "", false, "北京"), Shenzhen, {}, false},
        Case{"RegionModeCountryMissing", Config(1, 0, 1, 2), Shenzhen, {}, true},
        Case{"RegionModeCountryIsExact", Config(1, 0, 1, 2, "", false, "", {"中国大陆"}), Shenzhen, {}, true},
        Case{"RegionModeEmptyCity", Config(1, 0, 1, 2, "", false, "", {"中国"}), NoProvince, {}, true},
        Case{"RegionModeLocalArea", Config(1, 0, 1, 2, "", false, "", {"中国"}), Shenzhen, {"深圳"}, true},
        Case{"RegionModeRemoteArea", Config(1, 0, 1, 2, "", false, "", {"中国"}, {"广东"}), Shenzhen, {}, true},
        Case{"RegionModeEmptyAreaEntryMatchesAll",
             Config(1, 0, 1, 2, "", false, "", {"中国"}, {""}),
             Shenzhen,
             {},
             true},
        Case{"RegionModeElsewhere", Config(1, 0, 0, 2, "1.2.0", false, "", {"中国"}, {"北京"}), Shenzhen, {}, false},
        Case{"PassedReviewTimeSlotOff", Config(1, 0, 1, 0), Shenzhen, {}, true},
        Case{"PassedReviewNoLocalCheck", Config(1, 0, 1, 1, "1.2.0", false), Shenzhen, {"深圳"}, false},
        Case{"PassedReviewLocalAreaHit", Config(1, 0, 1, 1, "", true), Shenzhen, {"南山", "深圳"}, true},
        Case{"PassedReviewLocalAreaMiss", Config(1, 0, 1, 1, "", true), Shenzhen, {"北京"}, false},
        Case{"VersionUnderReview", Config(1, 0, 0, 1, "1.2.0"), Shenzhen, {}, true},
        Case{"OtherVersionUnderReview", Config(1, 0, 0, 1, "1.1.0"), Shenzhen, {}, false},
        Case{"OtherVersionTimeSlotOff", Config(1, 0, 0, 0, "1.1.0"), Shenzhen, {}, true},
        Case{"OtherVersionLocalAreaHit", Config(1, 0, 0, 3, "1.1.0", true), Beijing, {"北京"}, true}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace KorvelGame
