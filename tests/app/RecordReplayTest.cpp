/*
 * Runs the game twice as a separate process and compares the save files. The first run plays
 * scripted input under a given seed and records it; the second plays that recording. Both use the
 * same scene, frame count and fixed time step, so input and seed are left to account for a
 * difference.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/GameProcess.h"

namespace dh::test {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A person's run, recorded, plays again to the same save file.
TEST(RecordReplayTest, ARecordedRunReplaysToTheSameSave) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("deadhall-record-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // From the main menu into the room mode, the weapon store opened and shut, into the fight.
    std::ofstream(dir / "played.jsonl") << R"({"frame": 10, "kind": "move", "x": 300, "y": 300}
{"frame": 12, "kind": "press", "x": 436, "y": 456}
{"frame": 13, "kind": "release", "x": 436, "y": 456}
{"frame": 40, "kind": "press", "x": 640, "y": 234}
{"frame": 41, "kind": "release", "x": 640, "y": 234}
{"frame": 90, "kind": "key", "key": "Escape"}
{"frame": 91, "kind": "keyup", "key": "Escape"}
{"frame": 120, "kind": "press", "x": 640, "y": 138}
{"frame": 121, "kind": "release", "x": 640, "y": 138}
)";
    // 400 frames at 1/60 second are about 6.7 seconds; the last scripted event is on frame 121, so
    // the game then runs on without input.
    const std::string common = " --headless --frames 400 --fixed-dt 0.0166667 --scene main_menu";
    ASSERT_EQ(RunGame("--input " + (dir / "played.jsonl").string() + " --record " + (dir / "recorded.jsonl").string() +
                      " --seed 77 --data-dir " + (dir / "first").string() + common)
                  .exitCode,
              0);
    const std::string recorded = ReadAll(dir / "recorded.jsonl");
    // The recording opens with its seed, ahead of the events.
    EXPECT_EQ(recorded.substr(0, recorded.find('\n')), R"({"seed":77})");
    EXPECT_NE(recorded.find(R"("kind":"press")"), std::string::npos);

    // No --seed here: the second run has to take it from the recording. Its own data directory
    // keeps it from starting on the first run's save.
    ASSERT_EQ(
        RunGame("--input " + (dir / "recorded.jsonl").string() + " --data-dir " + (dir / "second").string() + common)
            .exitCode,
        0);
    const std::string first = ReadAll(dir / "first" / "cache.vp");
    // Without this, two missing saves would both read as empty and compare equal.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(ReadAll(dir / "second" / "cache.vp"), first);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace dh::test
