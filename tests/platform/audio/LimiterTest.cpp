#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/Limiter.h"

namespace dh::test {
namespace {

constexpr int limiterRate = 44100;

// `seconds` of a stereo sum of `voices` tones of `amplitude` each, in phase at the start.
std::vector<float> Tones(int voices, float amplitude, float seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * limiterRate) * 2);
    for (std::size_t frame = 0; frame < out.size() / 2; ++frame) {
        float sum = 0.0f;
        for (int v = 0; v < voices; ++v)
            sum += amplitude * std::sin(static_cast<float>(frame) * 0.03f * static_cast<float>(v + 1));
        out[2 * frame] = out[2 * frame + 1] = sum;
    }
    return out;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(LimiterTest, KeepsEveryMixUnderTheCeiling) {
    const struct {
        int voices;
        float amplitude;
    } mixes[] = {{2, 0.6f}, {8, 0.5f}, {32, 0.9f}, {1, 3.0f}};
    for (const auto& mix : mixes) {
        SCOPED_TRACE(mix.voices);
        Limiter limiter(limiterRate);
        std::vector<float> samples = Tones(mix.voices, mix.amplitude, 0.5f);
        ASSERT_GT(Peak(samples), 1.0f);  // the plain sum would clip
        limiter.Process(samples, 2);
        EXPECT_LE(Peak(samples), limiter.Ceiling() + 1e-6f);
        EXPECT_GT(Peak(samples), 0.8f * limiter.Ceiling());  // limited, not silenced
    }
}

TEST(LimiterTest, LeavesAQuietMixAsItIs) {
    Limiter limiter(limiterRate);
    const std::vector<float> quiet = Tones(3, 0.2f, 0.2f);
    std::vector<float> samples = quiet;
    limiter.Process(samples, 2);
    EXPECT_EQ(samples, quiet);
    EXPECT_EQ(limiter.Gain(), 1.0f);
}

// After a loud burst the gain comes back, smoothly rather than at once, so the quiet
// sounds after a blast are heard again.
TEST(LimiterTest, RecoversAfterABurst) {
    Limiter limiter(limiterRate);
    std::vector<float> burst = Tones(1, 4.0f, 0.05f);
    limiter.Process(burst, 2);
    const float during = limiter.Gain();
    EXPECT_LT(during, 0.3f);
    std::vector<float> soon = Tones(1, 0.1f, 0.02f);
    limiter.Process(soon, 2);
    EXPECT_LT(limiter.Gain(), 0.5f);
    std::vector<float> later = Tones(1, 0.1f, 1.5f);
    limiter.Process(later, 2);
    EXPECT_GT(limiter.Gain(), 0.99f);
}

}  // namespace
}  // namespace dh::test
