#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/AssetStore.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

// The device's output captured through SDL's disk driver, which writes what the mixer
// hands it, at the pace of a real sound card.
class MixClippingTest : public WorldFixture {
protected:
    void SetUp() override {
        RegisterAudioTypes();
        WorldFixture::SetUp();
        AudioDevice::Close();
        capture = dataDir / "mix.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    }
    void TearDown() override {
        AudioDevice::Close();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        WorldFixture::TearDown();
    }
    struct Capture {
        double clippedShare = -1.0;  // of the samples, at full scale
        int peak = 0;
    };
    Capture Measure() const {
        std::ifstream in(capture, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        long clipped = 0;
        int peak = 0;
        const std::size_t count = bytes.size() / 2;
        for (std::size_t i = 0; i < count; ++i) {
            const auto value = static_cast<short>(static_cast<unsigned short>(
                static_cast<unsigned char>(bytes[2 * i]) | (static_cast<unsigned char>(bytes[2 * i + 1]) << 8)));
            clipped += (value >= 32767 || value <= -32768) ? 1 : 0;
            peak = std::max(peak, std::abs(static_cast<int>(value)));
        }
        if (count == 0) return {};
        return {static_cast<double>(clipped) / static_cast<double>(count), peak};
    }
    std::filesystem::path capture;
};

// A volley of the game's own shots, the loudest moment of a fight, reaches the device
// without a single sample at full scale.
TEST_F(MixClippingTest, AVolleyOfShippedShotsNeverClips) {
    if (!AudioDevice::Open()) GTEST_SKIP() << "SDL has no disk audio driver here";
    std::vector<AudioClip*> shots;
    for (const char* name : {"sfx_shot_pump", "sfx_shot_ak12", "sfx_shot_deagle", "sfx_explosion"})
        shots.push_back(AssetStore::Load<AudioClip>(std::string("sounds/") + name));
    for (int round = 0; round < 4; ++round) {
        for (AudioClip* shot : shots) {
            ASSERT_NE(shot, nullptr);
            ASSERT_GE(AudioDevice::Start(shot->Chunk(), false, AudioDevice::NewVoice()), 0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    AudioDevice::Close();
    const Capture mix = Measure();
    ASSERT_GE(mix.clippedShare, 0.0) << "nothing was captured";
    EXPECT_EQ(mix.clippedShare, 0.0);
    EXPECT_GT(mix.peak, 20000) << "the volley must still be loud";
}

}  // namespace
}  // namespace dh::test
