#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "run/ParametrFile.h"
#include "run/PlayerPrefsFile.h"
#include "tests/run/RunFixture.h"

namespace dh::test {
namespace {

using SaveCrashTest = RunFixture;

// Fills the whole table with one generation number, padded so that a write takes a while.
void WriteGeneration(int generation) {
    const std::string padding(60, 'x');
    for (int i = 0; i < ParametrFile::capacity; ++i)
        PlayerPrefsFile::SetString(RunFixture::NumberedKey("k", i), std::to_string(generation) + padding);
}

// The file must hold one complete table: all 200 keys with one and the same generation.
int CompleteGeneration() {
    PlayerPrefsFile::Reset();
    PlayerPrefsFile::LoadFile();
    EXPECT_TRUE(PlayerPrefsFile::isLoaded);
    const std::string first = PlayerPrefsFile::GetString("k0", "missing");
    for (int i = 0; i < ParametrFile::capacity; ++i)
        EXPECT_EQ(PlayerPrefsFile::GetString(RunFixture::NumberedKey("k", i), "missing"), first) << i;
    return std::stoi(first);
}

TEST_F(SaveCrashTest, SaveKilledMidwayLeavesTheOldOrTheNewTableWhole) {
    WriteGeneration(0);
    ASSERT_TRUE(PlayerPrefsFile::Save());
    int last = 0;
    for (int round = 0; round < 6; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int generation = 1;; ++generation) {
                WriteGeneration(generation);
                PlayerPrefsFile::Save();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(15 + 7 * round));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        last = CompleteGeneration();
        EXPECT_GE(last, 0);
    }
    // The children really were saving, so the kills landed among their writes.
    EXPECT_GT(last, 0);
}

}  // namespace
}  // namespace dh::test
