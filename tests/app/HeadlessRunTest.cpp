#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode;
    std::string output;
};

// Runs the game binary with `args` and collects its exit code and output.
Outcome RunGame(const std::string& args) {
    const std::string command = std::string(DEADHALL_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    Outcome out{-1, {}};
    if (!pipe) return out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out.output += buffer;
    const int status = pclose(pipe);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// A room holds templates, sorting groups and hit effects: quitting mid-fight must end
// the shared assets before the registries they report to.
TEST(HeadlessRunTest, QuittingAFightExitsCleanly) {
    const auto dir = std::filesystem::temp_directory_path() / "deadhall-headless-run";
    const auto result = RunGame("--headless --scene room_1 --frames 120 --fixed-dt 0.02 --seed 3 --data-dir " +
                                dir.string());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    std::filesystem::remove_all(dir);
}

TEST(HeadlessRunTest, CommandLineMistakesExitWithCodeTwoAndOneLine) {
    const auto result = RunGame("--frames twelve");
    EXPECT_EQ(result.exitCode, 2);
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
    EXPECT_NE(list.output.find("sandbox\n"), std::string::npos);
}

}  // namespace
