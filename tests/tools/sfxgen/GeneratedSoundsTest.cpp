/*
 * Runs the sound generator and checks the WAV files it leaves on disk: a second run must give the
 * same bytes, and each listed sound needs a plain PCM header, a fitting length and enough
 * loudness. The suite generates one directory before its first test, and both fixture tests read
 * it through a shared static path, so neither may change those files. The repeat test makes and
 * removes a second directory of its own. The command line test stands outside the fixture and
 * looks only at the exit status.
 */
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/GeneratorRun.h"

namespace {

namespace fs = std::filesystem;
using dh::test::ReadBytes;

fs::path Generate(const std::string& dirName) { return dh::test::RunGenerator(DEADHALL_SFXGEN_BINARY, dirName); }

// Reads four bytes, lowest first: 44 AC 00 00 in hex gives 0xAC44, or 44100. Each char goes
// through unsigned char because a signed 0xAC would spread ones over the higher bytes. The index
// is unchecked, so the caller must know that at + 3 lies inside the string.
std::uint32_t U32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t U16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

class GeneratedSoundsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { first = new fs::path(Generate("deadhall-sfxgen-a")); }
    // The directory goes first, since its path is read from the object deleted next.
    static void TearDownTestSuite() {
        fs::remove_all(*first);
        delete first;
    }
    static fs::path* first;
};

fs::path* GeneratedSoundsTest::first = nullptr;

TEST_F(GeneratedSoundsTest, SecondRunWritesTheSameBytes) {
    const fs::path second = Generate("deadhall-sfxgen-b");
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(*first)) {
        EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(second / entry.path().filename())) << entry.path().filename();
        ++compared;
    }
    // The loop visits only the first directory's files; equal counts show that the second run
    // wrote no extra ones.
    EXPECT_EQ(compared, std::distance(fs::directory_iterator(second), fs::directory_iterator()));
    // Two empty directories would pass the checks above.
    EXPECT_GT(compared, 0);
    fs::remove_all(second);
}

// Each sound: a valid 16-bit mono 44.1 kHz PCM file, of a length that suits it, and loud.
struct ExpectedSound {
    const char* name;
    float minSeconds;
    float maxSeconds;
};

TEST_F(GeneratedSoundsTest, EverySoundIsAValidPcmFileWithSomethingToHear) {
    const ExpectedSound sounds[] = {
        {"sfx_pistol", 0.2f, 1.0f},
        {"sfx_shotgun", 0.4f, 1.5f},
        {"sfx_reload", 0.1f, 1.0f},
        {"sfx_shell_drop", 0.2f, 1.0f},
        {"sfx_zombie_groan_1", 0.8f, 3.0f},
        {"sfx_zombie_groan_2", 0.8f, 3.0f},
        {"sfx_flesh_impact", 0.1f, 0.6f},
        {"sfx_splat", 0.2f, 1.0f},
        {"sfx_kick", 0.1f, 0.6f},
        {"sfx_ui_click", 0.01f, 0.2f},
        {"sfx_zombie_rage_1", 0.5f, 2.0f},
        {"sfx_zombie_rage_2", 0.5f, 2.0f},
        {"sfx_zombie_rage_3", 0.5f, 2.0f},
        {"sfx_zombie_pain_1", 0.2f, 1.0f},
        {"sfx_zombie_pain_2", 0.2f, 1.0f},
        {"sfx_zombie_pain_3", 0.2f, 1.0f},
        {"sfx_zombie_strike_1", 0.15f, 0.8f},
        {"sfx_zombie_strike_2", 0.15f, 0.8f},
        {"sfx_zombie_strike_3", 0.15f, 0.8f},
        {"sfx_zombie_eat_1", 1.0f, 4.0f},
        {"sfx_zombie_eat_2", 1.0f, 4.0f},
        {"sfx_zombie_death_1", 0.8f, 3.0f},
        {"sfx_zombie_death_2", 0.8f, 3.0f},
        {"sfx_zombie_death_3", 0.8f, 3.0f},
        {"sfx_sever_1", 0.15f, 1.0f},
        {"sfx_sever_2", 0.15f, 1.0f},
        {"sfx_sever_3", 0.15f, 1.0f},
        {"sfx_body_fall_1", 0.2f, 1.2f},
        {"sfx_body_fall_2", 0.2f, 1.2f},
        {"sfx_body_fall_3", 0.2f, 1.2f},
        {"sfx_blood_spray_1", 0.2f, 1.0f},
        {"sfx_blood_spray_2", 0.2f, 1.0f},
        {"sfx_blood_splat_1", 0.1f, 0.6f},
        {"sfx_blood_splat_2", 0.1f, 0.6f},
        {"sfx_person_pain_1", 0.2f, 1.0f},
        {"sfx_person_pain_2", 0.2f, 1.0f},
        {"sfx_person_death", 0.5f, 2.0f},
    };
    for (const ExpectedSound& s : sounds) {
        SCOPED_TRACE(s.name);
        const std::string b = ReadBytes(*first / (std::string(s.name) + ".wav"));
        // Stops here on a short file, because the header reads below index up to byte 43
        // unchecked.
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(b.substr(0, 4), "RIFF");
        // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
        EXPECT_EQ(U32(b, 4), b.size() - 8);
        EXPECT_EQ(b.substr(8, 4), "WAVE");
        EXPECT_EQ(b.substr(12, 4), "fmt ");
        EXPECT_EQ(U32(b, 16), 16u);
        EXPECT_EQ(U16(b, 20), 1);  // PCM
        EXPECT_EQ(U16(b, 22), 1);  // mono
        EXPECT_EQ(U32(b, 24), 44100u);
        EXPECT_EQ(U32(b, 28), 88200u);
        EXPECT_EQ(U16(b, 32), 2);
        EXPECT_EQ(U16(b, 34), 16);
        EXPECT_EQ(b.substr(36, 4), "data");
        const std::uint32_t dataBytes = U32(b, 40);
        // The samples must run to the end of the file, with no chunk after them.
        ASSERT_EQ(dataBytes, b.size() - 44);
        // Two bytes make one sample: 44100 bytes are 22050 samples, or 0.5 seconds.
        const float seconds = static_cast<float>(dataBytes / 2) / 44100.0f;
        EXPECT_GE(seconds, s.minSeconds);
        EXPECT_LE(seconds, s.maxSeconds);
        int peak = 0;
        double energy = 0;
        for (std::size_t i = 44; i + 1 < b.size(); i += 2) {
            const auto v = static_cast<std::int16_t>(U16(b, i));
            peak = std::max(peak, std::abs(static_cast<int>(v)));
            energy += static_cast<double>(v) * v;
        }
        EXPECT_GT(peak, 20000);
        // The root mean square catches a lone click that passes the peak test: one sample of 20001
        // among 8820 gives only about 213.
        EXPECT_GT(std::sqrt(energy / (dataBytes / 2)), 500.0);
    }
}

TEST(SoundGeneratorCommandLine, RefusesAMissingOrUnusableDirectory) {
    EXPECT_NE(std::system((std::string(DEADHALL_SFXGEN_BINARY) + " 2> /dev/null").c_str()), 0);
    // The process id keeps test runs going on at the same time apart.
    const fs::path file = fs::temp_directory_path() / ("deadhall-sfxgen-not-a-dir-" + std::to_string(getpid()));
    std::ofstream(file) << "x";
    // A directory cannot be made below a regular file, so the generator has nowhere to write.
    EXPECT_NE(
        std::system((std::string(DEADHALL_SFXGEN_BINARY) + " " + (file / "sounds").string() + " 2> /dev/null").c_str()),
        0);
    fs::remove(file);
}

}  // namespace
