/*
 * Covers the build records from JSON text to running component. BuildInfo and MiniGameInfo parse a
 * text into an optional record, and on failure give a reason that names the offending key.
 * BuiltinDataComponent holds references to text assets and turns them into records when its Init
 * methods are called, so its getters return null before that. The scene test also checks that the
 * root object registers its components for GameEntry and outlives a scene load.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "platform/core/GameObject.h"
#include "publisher/shell/BuildInfo.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/GameEntry.h"
#include "publisher/shell/KorvelGlobal.h"
#include "publisher/shell/MiniGameInfo.h"

namespace KorvelGame::test {
namespace {

using BuildRecordsTest = ShellFixture;

TEST_F(BuildRecordsTest, MissingKeysKeepTheirDefaultsAndUnknownKeysAreIgnored) {
    std::string error;
    // "Extra" matches no field and does not make the parse fail.
    std::optional<BuildInfo> info = BuildInfo::Parse(R"({"Age": 16, "SimAd": true, "Extra": 1})", error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->Age, 16);
    EXPECT_TRUE(info->SimAd);
    EXPECT_EQ(info->FirstGameSceneName, "");
    EXPECT_EQ(info->HeartbeatCdTime, 0);
    EXPECT_FALSE(info->UseRemoteServer);
}

TEST_F(BuildRecordsTest, BadTextLeavesTheRecordUnsetWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The first two texts fail as a whole, the other two on a single key. Age needs a whole number
    // while HealthTime takes a number, and true counts as neither.
    for (const Case& c : {Case{"not json", "not a JSON object"}, Case{"[1]", "not a JSON object"},
                          Case{R"({"Age": "sixteen"})", "key 'Age' should be a whole number"},
                          Case{R"({"HealthTime": true})", "key 'HealthTime' should be a number"}}) {
        std::string error;
        EXPECT_FALSE(BuildInfo::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(MiniGameInfo::Parse(R"({"Areas": "Beijing"})", error));
    EXPECT_NE(error.find("key 'Areas' should be a list of texts"), std::string::npos) << error;
}

TEST_F(BuildRecordsTest, MiniGameInfoReadsItsLists) {
    std::string error;
    auto info = MiniGameInfo::Parse(R"({"GameId": "g", "Areas": ["A", "B"], "IsUseTestDev": true})", error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->GameId, "g");
    EXPECT_EQ(info->Areas, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(info->IsUseTestDev);
    EXPECT_TRUE(info->NativeId.empty());
}

TEST_F(BuildRecordsTest, TheRootReadsTheBuiltInTextAssetsAndRegistersItsComponents) {
    // The '@' values name text assets below the resource root that the fixture set to "publisher".
    // Loading the scene links them to the component but does not parse them yet.
    ASSERT_TRUE(world->LoadSceneFromJson("launcher", nlohmann::json::parse(R"({"objects": [{"name": "App Kernel",
        "components": [{"type": "KorvelGame.GameEntry"},
                       {"type": "KorvelGame.BuiltinDataComponent",
                        "m_BuildInfoTextAsset": "@publisher/BuildInfo",
                        "m_MiniGameInfoTextAsset": "@publisher/MiniGameInfo"}]}]})"),
                                         "launcher.json"));
    ASSERT_NE(GameEntry::BuiltinData(), nullptr);
    ASSERT_NE(KorvelGlobal::Root(), nullptr);
    EXPECT_EQ(KorvelGlobal::Root()->Name(), "App Kernel");
    BuiltinDataComponent& data = *GameEntry::BuiltinData();
    EXPECT_EQ(data.GetBuildInfo(), nullptr) << "unset until read";
    data.InitBuildInfo();
    data.InitMiniGameInfo();
    ASSERT_NE(data.GetBuildInfo(), nullptr);
    EXPECT_EQ(data.GetBuildInfo()->FirstGameSceneName, "main_menu");
    EXPECT_FALSE(data.GetBuildInfo()->SwUrl.empty()) << "the address comes from the build records";
    ASSERT_NE(data.GetMiniGameInfo(), nullptr);
    EXPECT_EQ(data.GetMiniGameInfo()->GameId, "deadhall");
    // The scene gives no dictionary asset, which reads as an empty text and not as an error.
    EXPECT_EQ(data.DefaultDictionaryText(), "");

    // The second scene has no objects of its own, so a root found after the step must have been
    // carried over from the first one.
    ASSERT_TRUE(world->LoadSceneFromJson("game", nlohmann::json{{"objects", nlohmann::json::array()}}, "game.json"));
    Step();
    EXPECT_NE(GameEntry::BuiltinData(), nullptr) << "the root survives scene loads";
}

// Having no assets is an accepted state: both Init methods leave their record null and log
// nothing, unlike a text that fails to parse, which gives a reason.
TEST_F(BuildRecordsTest, WithoutTextAssetsTheRecordsStayUnset) {
    auto* data = dh::GameObject::Create("App Kernel")->AddComponent<BuiltinDataComponent>();
    data->InitBuildInfo();
    data->InitMiniGameInfo();
    EXPECT_EQ(data->GetBuildInfo(), nullptr);
    EXPECT_EQ(data->GetMiniGameInfo(), nullptr);
    EXPECT_TRUE(log->Messages().empty());
}

}  // namespace
}  // namespace KorvelGame::test
