/*
 * Reading JSON settings has to fail with a message that leads to the exact value, and these tests
 * pin down those messages. Text goes in through JsonFile::Read or JsonFile::Parse, typed lookups
 * by JSON pointer take values out, and the error is kept in the JsonFile itself. The last test
 * follows such an error through Layers into the log.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

TEST(JsonFileTest, AMissingFileIsToldApartFromABrokenOne) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "deadhall_json_file_test";
    std::filesystem::create_directories(dir);
    const std::string broken = (dir / "broken.json").string();
    // The list is cut off on purpose. The unnamed stream closes at the end of this statement, so
    // the text is on disk before Read opens it.
    std::ofstream(broken) << R"({"layers": [)";

    const JsonFile missing = JsonFile::Read((dir / "absent.json").string());
    EXPECT_TRUE(missing.Missing());
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error(), (dir / "absent.json").string() + ": not found");

    const JsonFile bad = JsonFile::Read(broken);
    EXPECT_FALSE(bad.Missing());
    EXPECT_EQ(bad.Error(), broken + ": not valid JSON");
    EXPECT_TRUE(bad.Root().is_null());
    std::filesystem::remove_all(dir);
}

struct BadValueCase {
    const char* text;
    const char* message;
};

class JsonFileBadValueTest : public ::testing::TestWithParam<BadValueCase> {};

TEST_P(JsonFileBadValueTest, NamesTheFileAndThePathOfTheValue) {
    JsonFile file = JsonFile::Parse("settings/layers.json", GetParam().text);
    EXPECT_FALSE(file.Texts("/layers"));
    EXPECT_EQ(file.Error(), GetParam().message);
}

// Indexes in the path count from 0, so the 7 is /layers/2, and the empty text before it is
// accepted. A root that is a list has no /layers at all, so it reads as missing rather than as the
// wrong type.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonFileBadValueTest,
    ::testing::Values(BadValueCase{R"({"layers": ["Default", "", 7]})",
                                   "settings/layers.json: /layers/2: expected a text"},
                      BadValueCase{R"({"layer": []})", "settings/layers.json: /layers: missing, expected a list"},
                      BadValueCase{R"({"layers": "Default"})", "settings/layers.json: /layers: expected a list"},
                      BadValueCase{R"([1, 2])", "settings/layers.json: /layers: missing, expected a list"}));

TEST(JsonFileTest, TypedLookupsReadNestedValuesAndKeepTheFirstFailure) {
    JsonFile file = JsonFile::Parse("app.json", R"({"start": {"scene": "menu", "speed": 1.5, "music": false}})");
    EXPECT_EQ(file.Text("/start/scene"), "menu");
    EXPECT_EQ(file.Number("/start/speed"), 1.5f);
    EXPECT_EQ(file.Flag("/start/music"), false);
    EXPECT_TRUE(file.Ok());
    // Two lookups fail in a row, one for the wrong type and one for an absent path. The error
    // still names the first, so a caller can do several lookups and check once at the end.
    EXPECT_FALSE(file.Number("/start/scene"));
    EXPECT_FALSE(file.Text("/start/none"));
    EXPECT_EQ(file.Error(), "app.json: /start/scene: expected a number");
}

class LayerNamesFileTest : public WorldFixture {};

TEST_F(LayerNamesFileTest, ANameThatIsNoTextIsReportedWithItsPlaceAndTheDefaultsStay) {
    const auto assets = dataDir / "assets";
    std::filesystem::create_directories(assets / "settings");
    // "Bodies" at index 5 is a good name, but the 3 at index 6 spoils the whole list: no part of
    // it is used, and 5 stays "UI".
    std::ofstream(assets / "settings" / "layers.json") << R"({"layers": ["Default", "", "", "", "", "Bodies", 3]})";
    Application::SetAssetsPath(assets.string());
    // Comes after the new assets path is set, so the names asked for below are looked up with this
    // file in place.
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Bodies"), -1);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "layers.json: /layers/6: expected a text"));
}

}  // namespace
}  // namespace dh::test
