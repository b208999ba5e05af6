/*
 * Feeds JSON answers to UserRegionInfo::FromRegionAnswer together with the key paths held by a
 * GameInfo, and checks the optional that comes back. A path walks down the JSON one key at a time,
 * with '|' between the keys. On success the five values are held as texts; on failure the optional
 * is empty, and the bad answers tried here also leave a reason in the error text.
 */
#include <gtest/gtest.h>

#include "publisher/services/GameInfo.h"
#include "publisher/services/UserRegionInfo.h"

namespace KorvelGame {
namespace {

// Country and area lie two keys deep, province and city three, and the ip at the top level, so the
// tests walk paths of different lengths.
GameInfo Paths() {
    GameInfo info;
    info.l_country = "data|country";
    info.l_pro = "data|region|province";
    info.l_city = "data|region|city";
    info.l_area = "data|area";
    info.l_ip = "ip";
    return info;
}

TEST(UserRegionInfoTest, ReadsEachValueThroughItsKeyPath) {
    std::string error;
    std::optional<UserRegionInfo> region = UserRegionInfo::FromRegionAnswer(
        R"({"ip": "10.0.0.8", "data": {"country": "中国", "area": 518000,
            "region": {"province": "广东省", "city": "深圳市"}}})",
        Paths(), error);
    ASSERT_TRUE(region) << error;
    EXPECT_EQ(region->country, "中国");
    EXPECT_EQ(region->province, "广东省");
    EXPECT_EQ(region->city, "深圳市");
    EXPECT_EQ(region->area, "518000");  // not a text: its JSON form
    EXPECT_EQ(region->ip, "10.0.0.8");
    EXPECT_EQ(region->ToString(), "中国,广东省,深圳市,518000,10.0.0.8");
}

// A key that is present with null counts as found and reads as an empty text. A missing key is
// different: it rejects the whole answer, as the next test shows.
TEST(UserRegionInfoTest, NullValueReadsAsEmpty) {
    std::string error;
    std::optional<UserRegionInfo> region = UserRegionInfo::FromRegionAnswer(
        R"({"ip": null, "data": {"country": "中国", "area": "", "region": {"province": "", "city": null}}})", Paths(),
        error);
    ASSERT_TRUE(region) << error;
    EXPECT_EQ(region->city, "");
    EXPECT_EQ(region->ip, "");
}

TEST(UserRegionInfoTest, MissingKeysAndBadAnswersMakeTheAnswerUnreadable) {
    const char* answers[] = {
        R"({"ip": "1", "data": {"country": "中国", "area": "", "region": {"province": "广东省"}}})",  // no city
        R"({"ip": "1", "data": {"country": "中国", "area": "", "region": "广东省"}})",  // path through a text
        R"({"ip": "1"})",
        "<html><body>Internal Server Error</body></html>",
        "[]",
    };
    for (const char* answer : answers) {
        std::string error;
        EXPECT_FALSE(UserRegionInfo::FromRegionAnswer(answer, Paths(), error)) << answer;
        EXPECT_FALSE(error.empty());
    }
}

TEST(UserRegionInfoTest, ConfigurationWithoutPathsCannotReadARegion) {
    std::string error;
    EXPECT_FALSE(UserRegionInfo::FromRegionAnswer(R"({"country": "中国"})", GameInfo{}, error));
}

}  // namespace
}  // namespace KorvelGame
