/*
 * Runs the game as a separate process with various command lines and checks the exit code and the
 * captured output. The codes seen here are 0 for a good run, 1 for a scene that does not exist and
 * 2 for a bad command line. Runs that play a scene get a data directory of their own under the
 * system's temporary path and remove it afterwards.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/GameProcess.h"

namespace dh::test {
namespace {

// A room holds templates, sorting groups and hit effects: quitting mid-fight must end
// the shared assets before the registries they report to.
TEST(HeadlessRunTest, QuittingAFightExitsCleanly) {
    const auto dir = std::filesystem::temp_directory_path() / "deadhall-headless-run";
    // 120 frames of 0.02 seconds make 2.4 seconds of play, and the seed is fixed so that runs are
    // alike.
    const auto result = RunGame("--headless --scene room_1 --frames 120 --fixed-dt 0.02 --seed 3 --data-dir " +
                                dir.string());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    std::filesystem::remove_all(dir);
}

// The report comes at exit, after the run's own output, with one row per part of a frame.
TEST(HeadlessRunTest, StatsReportTheFramesAndTheirParts) {
    const auto dir = std::filesystem::temp_directory_path() / "deadhall-stats-run";
    const auto result = RunGame("--headless --scene room_1 --frames 30 --seed 3 --stats --data-dir " + dir.string());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // The frame count and the column heads are sought as one piece, so nothing may be printed
    // between them.
    const auto report = result.output.find("frames: 30\nmain-thread CPU per frame, ms      p50      p99    worst\n");
    ASSERT_NE(report, std::string::npos) << result.output;
    std::size_t at = report;
    for (const char* row : {"\n  whole frame ", "\n  update ", "\n  physics ", "\n  drawing "}) {
        // Each search starts where the last row was found, so the rows must come in this order.
        // The leading newline ties a row's name to the start of its line. After a missing row the
        // later ones fail as well, since a search from npos finds nothing.
        at = result.output.find(row, at);
        EXPECT_NE(at, std::string::npos) << row << " in " << result.output;
    }
    const auto plain = RunGame("--headless --scene room_1 --frames 3 --seed 3 --data-dir " + dir.string());
    EXPECT_EQ(plain.output.find("main-thread CPU"), std::string::npos) << "no report without --stats";
    std::filesystem::remove_all(dir);
}

TEST(HeadlessRunTest, CommandLineMistakesExitWithCodeTwoAndOneLine) {
    const auto result = RunGame("--frames twelve");
    EXPECT_EQ(result.exitCode, 2);
    // Compares the whole output, so a usage text or a second line would fail the test.
    EXPECT_EQ(result.output, "deadhall: --frames needs a whole number of 0 or more, not 'twelve'\n");
}

TEST(HeadlessRunTest, UnknownSceneFailsWithItsName) {
    const auto result = RunGame("--headless --scene no_such_scene --frames 1");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("Scene 'no_such_scene' not found"), std::string::npos) << result.output;
}

TEST(HeadlessRunTest, HelpAndSceneList) {
    const auto help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--list-scenes"), std::string::npos);
    const auto list = RunGame("--list-scenes");
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_NE(list.output.find("main_menu\n"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("room_1\n"), std::string::npos) << list.output;
    EXPECT_EQ(list.output.find("sandbox"), std::string::npos) << "the blank test scene is not offered";
    const auto dir = std::filesystem::temp_directory_path() / "deadhall-blank-scene";
    const auto blank = RunGame("--headless --scene sandbox --frames 2 --data-dir " + dir.string());
    EXPECT_EQ(blank.exitCode, 0) << "an unlisted scene still starts by name: " << blank.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dh::test
