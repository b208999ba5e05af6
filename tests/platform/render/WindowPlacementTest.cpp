/*
 * Writes a window placement to a JSON file and reads it back, then overwrites that file with
 * unusable texts, each of which must give nullopt and a logged warning.
 */
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/WindowPlacement.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

using WindowPlacementTest = WorldFixture;

TEST_F(WindowPlacementTest, KeepsWhatWasWrittenAndIgnoresABrokenOrImpossibleFile) {
    const std::string file = (dataDir / "window.json").string();
    EXPECT_EQ(WindowPlacement::Read(file), std::nullopt) << "no file yet";

    const WindowPlacement placed{-40, 1100, 1600, 900, true};
    ASSERT_TRUE(placed.Write(file));
    EXPECT_EQ(WindowPlacement::Read(file), placed);

    struct Broken {
        const char* text;
        const char* named;  // what the warning points at
    };
    // The cut-off text does not parse, so its warning names the file. The others parse, and their
    // warnings name the field at fault: too small, fractional, too large or absent.
    const std::vector<Broken> broken = {
        {"{\"x\": 0, \"y\": 0, \"width\": 1280", "window.json"},
        {R"({"x": 0, "y": 0, "width": 100, "height": 720, "fullscreen": false})", "/width"},
        {R"({"x": 0, "y": 0, "width": 1280, "height": 720.5, "fullscreen": false})", "/height"},
        {R"({"x": 1e9, "y": 0, "width": 1280, "height": 720, "fullscreen": false})", "/x"},
        {R"({"x": 0, "y": 0, "width": 1280, "height": 720})", "/fullscreen"},
    };
    for (const Broken& b : broken) {
        SCOPED_TRACE(b.text);
        // Without this, a warning left by the previous text could satisfy the checks below.
        log->Clear();
        // The temporary stream closes at the semicolon, so Read finds the complete text on disk.
        std::ofstream(file, std::ios::trunc) << b.text;
        EXPECT_EQ(WindowPlacement::Read(file), std::nullopt);
        EXPECT_TRUE(log->Contains(LogLevel::Warning, b.named));
        EXPECT_TRUE(log->Contains(LogLevel::Warning, "The window opens centred"));
    }
}

}  // namespace
}  // namespace dh::test
