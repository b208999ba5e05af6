/*
 * Checks how the server's configuration and its reply envelope are read from JSON. Parse returns
 * an empty optional and fills the error text when it refuses the input; otherwise missing keys
 * keep their defaults. The remaining tests cover when a configuration needs the player's region
 * and what its text form shows.
 */
#include <gtest/gtest.h>

#include "publisher/services/GameInfo.h"
#include "publisher/services/ServerRsp.h"

namespace KorvelGame {
namespace {

TEST(GameInfoTest, MissingKeysReadAsZeroFalseAndEmpty) {
    std::string error;
    std::optional<GameInfo> info = GameInfo::Parse(R"({"ok": 1, "unknown": "ignored"})", error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->ok, 1);
    EXPECT_EQ(info->lpItv, 0);
    EXPECT_EQ(info->ivc, 0);
    EXPECT_FALSE(info->blkCpLc);
    EXPECT_TRUE(info->crtmo.empty());
    EXPECT_TRUE(info->url.empty());
}

TEST(GameInfoTest, ReadsEveryKindOfValue) {
    std::string error;
    // A null list reads as empty, and the empty string in areas is kept as an entry, which matters
    // because the area check treats it as matching everything.
    std::optional<GameInfo> info = GameInfo::Parse(
        R"({"ivc": 1, "baDef": "北京", "lpRtn": 50, "blkCpLc": true, "areas": ["上海", ""],
            "crtmt": [30, 50], "dvids": null, "l_city": "data|region|city"})",
        error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->ivc, 1);
    EXPECT_EQ(info->baDef, "北京");
    EXPECT_EQ(info->lpRtn, 50);
    EXPECT_TRUE(info->blkCpLc);
    EXPECT_EQ(info->areas, (std::vector<std::string>{"上海", ""}));
    EXPECT_EQ(info->crtmt, (std::vector<int>{30, 50}));
    EXPECT_TRUE(info->dvids.empty());
    EXPECT_EQ(info->l_city, "data|region|city");
}

TEST(GameInfoTest, WrongTypesAndNonObjectsAreRefused) {
    // Values are not converted: the text "1" is no number and the number 1 is no boolean. One
    // wrong element refuses the whole configuration, and so does empty input.
    for (const char* text : {R"({"ok": "1"})", R"({"areas": "北京"})", R"({"crtmo": [30, "50"]})", R"({"blkCpLc": 1})",
                             R"([1, 2])", "not json", ""}) {
        std::string error;
        EXPECT_FALSE(GameInfo::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(GameInfoTest, RegionIsNeededForADefaultBlockTheRegionModeOrTheLocalAreaCheck) {
    GameInfo info;
    EXPECT_FALSE(info.NeedsRegion());
    info.baDef = "北京";
    EXPECT_TRUE(info.NeedsRegion());
    // Starting from a fresh object keeps baDef from answering for the next condition.
    info = GameInfo{};
    info.tmSw = 2;
    EXPECT_TRUE(info.NeedsRegion());
    info.tmSw = 1;
    EXPECT_FALSE(info.NeedsRegion());
    info.blkCpLc = true;
    EXPECT_TRUE(info.NeedsRegion());
}

TEST(GameInfoTest, TextFormListsKeysInTableOrderWithoutTheLoopAndTimeSlotValues) {
    GameInfo info;
    info.vc = 3;
    info.ok = 1;
    info.name = "Deadhall";
    info.areas = {"北京", "上海"};
    info.crtmw = {30, 50};
    // Given a value on purpose, as is cvn, so their absence below cannot come from skipping empty
    // fields.
    info.lpItv = 77;
    info.cvn = "1.0.9";
    const std::string text = info.ToString();
    // Searching backwards from position 0 can only match at the start, so this tests the prefix.
    EXPECT_EQ(text.rfind("vc: 3, ivc: 0, swa: 0, ps: 0, ok: 1, name: Deadhall, channel: , f_state: , url: , ", 0), 0u)
        << text;
    EXPECT_NE(text.find("areas: [北京, 上海], countries: [], h_ClickRate: 0, dvids: []"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(", crtmv: [], crtmh: [], crtmt: [], crtmw: [30, 50]")) << text;
    for (const char* left : {"baDef", "lpItv", "lpRtn", "lpRti", "lpRtr", "lpRtu", "tmSw", "cvn", "blkCpLc"})
        EXPECT_EQ(text.find(std::string(left) + ":"), std::string::npos) << left;
}

TEST(ServerRspTest, ReadsTheEnvelopeAndRefusesOthers) {
    std::string error;
    std::optional<ServerRsp> rsp = ServerRsp::Parse(R"({"code": 0, "msg": "ok", "data": "x"})", error);
    ASSERT_TRUE(rsp) << error;
    EXPECT_EQ(rsp->data, "x");
    EXPECT_FALSE(ServerRsp::Parse("<html><body>500</body></html>", error));
    // The data field must be text, and the error has to name the key at fault.
    EXPECT_FALSE(ServerRsp::Parse(R"({"data": 12})", error));
    EXPECT_NE(error.find("data"), std::string::npos) << error;
}

}  // namespace
}  // namespace KorvelGame
