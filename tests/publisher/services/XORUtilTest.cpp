/*
 * Checks the XOR scrambling of texts, which works on UTF-16 units and returns the result as UTF-8.
 * The key is static state of XORUtil, so the fixture resets it and sets a known key before each of
 * its tests and resets it again afterwards. The tests without the fixture call Reset themselves,
 * and the last one compares the shipped key setting with the key file of the local service.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "publisher/services/XORUtil.h"

namespace KorvelGame {
namespace {

class XORUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        XORUtil::Reset();
        std::string error;
        ASSERT_TRUE(XORUtil::SetKey("Dh-Swé1tch-K3y!", error)) << error;
    }
    void TearDown() override { XORUtil::Reset(); }
};

TEST_F(XORUtilTest, EachCodeUnitIsXoredWithTheKeyUnitAtItsIndexModuloTheKeyLength) {
    // 'D' ^ 'D' = 0, 'h' ^ 'h' = 0; the 16th unit wraps to the key's first unit.
    const std::string text = std::string("Dh") + std::string(13, 'x') + "D";
    // 'x' ^ 'é' is 0x78 ^ 0xE9 = 0x91, which takes two bytes in UTF-8. Byte and unit positions
    // therefore differ after the fifth unit, and the wrapped unit is read with back() instead of
    // an index.
    const std::string scrambled = XORUtil::Encrypt(text);
    EXPECT_EQ(scrambled[0], '\0');
    EXPECT_EQ(scrambled[1], '\0');
    EXPECT_EQ(scrambled.back(), '\0');
    EXPECT_EQ(static_cast<unsigned char>(scrambled[2]), static_cast<unsigned char>('x' ^ '-'));
}

TEST_F(XORUtilTest, DecryptGivesBackTextWithChineseAndAstralCharacters) {
    const std::string text = R"({"areas": ["北京", "广东省"], "name": "Deadhall 🧟"})";
    const std::string scrambled = XORUtil::Encrypt(text);
    EXPECT_NE(scrambled, text);
    EXPECT_EQ(XORUtil::Decrypt(scrambled), text);
}

TEST_F(XORUtilTest, KeyOutsideAsciiWorksOnUtf16Units) {
    // 'é' is one UTF-16 unit (0xE9) although two UTF-8 bytes: the sixth unit uses it.
    const std::string scrambled = XORUtil::Encrypt("aaaaaa");
    EXPECT_EQ(XORUtil::Decrypt(scrambled), "aaaaaa");
    // The first five units stay below 0x80 and take one byte each, so byte 5 is where the sixth
    // unit starts.
    const std::string sixth = scrambled.substr(5);
    EXPECT_EQ(sixth, "\xC2\x88");  // 'a' (0x61) ^ 0xE9 = 0x88
}

TEST_F(XORUtilTest, DisabledLeavesTextUnchanged) {
    XORUtil::enable = false;
    EXPECT_EQ(XORUtil::Encrypt("plain"), "plain");
}

TEST_F(XORUtilTest, KeyMustBeFifteenUtf16Units) {
    std::string error;
    EXPECT_FALSE(XORUtil::SetKey("too-short", error));
    // The error names the length that was found: "too-short" has 9 units.
    EXPECT_NE(error.find("9"), std::string::npos) << error;
    EXPECT_FALSE(XORUtil::SetKey("sixteen-units-ab", error));
    // The key set before stays.
    EXPECT_EQ(XORUtil::KEY, "Dh-Swé1tch-K3y!");
}

TEST(XORUtilWithoutKey, TextPassesUnchanged) {
    XORUtil::Reset();
    EXPECT_EQ(XORUtil::Encrypt("{\"ok\": 1}"), "{\"ok\": 1}");
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(XORUtilSetting, ShippedKeySettingIsTheLocalServiceKey) {
    const char* assets = std::getenv("DEADHALL_ASSETS");
    ASSERT_NE(assets, nullptr);
    const nlohmann::json setting = nlohmann::json::parse(ReadText(std::string(assets) + "/publisher/SwitchKey.json"));
    std::string serviceKey = ReadText("tools/service/xor-key.txt");
    // For a text of nothing but line ends, find_last_not_of gives npos; npos + 1 wraps to 0 and
    // the whole text is erased.
    serviceKey.erase(serviceKey.find_last_not_of("\r\n") + 1);
    EXPECT_EQ(setting.at("KEY").get<std::string>(), serviceKey);
    std::string error;
    EXPECT_TRUE(XORUtil::SetKey(serviceKey, error)) << error;
    XORUtil::Reset();
}

}  // namespace
}  // namespace KorvelGame
