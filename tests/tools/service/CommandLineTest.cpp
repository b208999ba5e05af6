/*
 * Runs the service as a separate process with various command lines and checks its exit code and
 * what it prints. Exit code 0 goes with the help text, 2 with wrong options, and 1 with a start
 * that fails on an unusable file or a taken port. The fixture has written usable files into a
 * fresh directory before each test, so a test breaks just the input it is about. Only the
 * busy-port test needs a service that keeps running beside the one under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "ServiceFixture.h"

namespace dh::service {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class CommandLineTest : public ServiceFixture {};

// Counts line ends, not lines of text: a message without a closing newline gives 0, so expecting 1
// also demands that newline.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST_F(CommandLineTest, HelpPrintsUsage) {
    const ProcessResult run = ServiceProcess::Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, HasSubstr("usage: deadhall-service --port N --data-dir DIR --game-info FILE"));
}

TEST_F(CommandLineTest, WrongOptionsAreOneLineErrorsWithExitCode2) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::string data = (dir / "data").string(), info = gameInfoFile.string();
    // The port must fit 16 bits, so 65536 is the first number too large. In the rows about a
    // missing option the others are valid, port 0 included, so the message can only come from the
    // gap.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--port"}, "--port needs a value"},
        {{"--port", "eighty", "--data-dir", data, "--game-info", info}, "--port needs a number"},
        {{"--port", "65536", "--data-dir", data, "--game-info", info}, "--port needs a number"},
        {{"--port", "-1", "--data-dir", data, "--game-info", info}, "--port needs a number"},
        {{"--data-dir", data, "--game-info", info}, "--port is missing"},
        {{"--port", "0", "--game-info", info}, "--data-dir is missing"},
        {{"--port", "0", "--data-dir", data}, "--game-info is missing"},
    };
    for (const Case& c : cases) {
        const ProcessResult run = ServiceProcess::Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_THAT(run.err, HasSubstr(c.message));
        // One line means the error comes alone, without the usage text after it.
        EXPECT_EQ(Lines(run.err), 1) << run.err;
    }
}

TEST_F(CommandLineTest, UnusableFilesStopTheStartWithAMessage) {
    struct Case {
        std::string gameInfo;
        std::string key;
        std::string message;
    };
    // Each row breaks one file and leaves the other usable, which ties the message to its cause.
    // The first game info is cut off and the second is valid JSON of the wrong kind. The short key
    // has 9 characters where 15 units are needed.
    const Case cases[] = {
        {"{\"ok\":1", Key, "is not a JSON object"},
        {"[1]", Key, "is not a JSON object"},
        {"{}", "short-key", "must be 15 UTF-16 code units, not 9"},
        {"{}", "\xFF\xFE-not-utf8-at-all", "not UTF-8"},
    };
    for (const Case& c : cases) {
        // Overwrites the files that SetUp made under the same names, so gameInfoFile and keyFile
        // still point at them.
        WriteFile("game-info.json", c.gameInfo);
        WriteFile("key.txt", c.key);
        const ProcessResult run = ServiceProcess::Run({"--port", "0", "--data-dir", (dir / "data").string(),
                                                       "--game-info", gameInfoFile.string(), "--xor-key-file",
                                                       keyFile.string()});
        EXPECT_EQ(run.exitCode, 1) << c.message;
        EXPECT_THAT(run.err, HasSubstr(c.message));
        // The key is a secret: never echoed, even when it is wrong.
        EXPECT_THAT(run.err, Not(HasSubstr(c.key))) << c.message;
        EXPECT_THAT(run.out, Not(HasSubstr("listening")));
    }
    WriteFile("game-info.json", "{}");
    WriteFile("key.txt", Key);
    // Four characters are not enough: a leading zero is refused like a letter, a fifth digit or an
    // empty file.
    for (const std::string addend : {"12345", "0123", "12a4", ""}) {
        WriteFile("addend.txt", addend);
        const ProcessResult run = ServiceProcess::Run({"--port", "0", "--data-dir", (dir / "data").string(),
                                                       "--game-info", gameInfoFile.string(), "--score-addend-file",
                                                       addendFile.string()});
        EXPECT_EQ(run.exitCode, 1) << addend;
        EXPECT_THAT(run.err, HasSubstr("must hold a number of four decimal digits")) << addend;
        // The empty text is contained in every string, so the check below would fail for it
        // whatever the service printed.
        if (!addend.empty()) {
            EXPECT_THAT(run.err, Not(HasSubstr(addend)));
        }
    }
    const ProcessResult missing = ServiceProcess::Run(
        {"--port", "0", "--data-dir", (dir / "data").string(), "--game-info", (dir / "absent.json").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.err, HasSubstr("cannot read game info"));
}

TEST_F(CommandLineTest, BusyPortIsReported) {
    StartService();
    // The second process gets a data directory of its own, so the port is what the two contend for
    // and the database cannot cause the failure.
    const ProcessResult run = ServiceProcess::Run({"--port", std::to_string(service.Port()), "--data-dir",
                                                   (dir / "data2").string(), "--game-info", gameInfoFile.string(),
                                                   "--xor-key-file", keyFile.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("cannot listen on 127.0.0.1:" + std::to_string(service.Port())));
}

}  // namespace
}  // namespace dh::service
