/*
 * Makes one voice by sending a saw wave through two band passes side by side, adding filtered
 * breath, then darkening, fading and driving the sum.
 */
#include "tools/sfxgen/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dh::sfxgen {
namespace {

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

}  // namespace

Signal Groan(float seconds, float pitch, float glide, float growl, float vowelA, float vowelB, std::uint32_t seed) {
    Signal throat = Saw(seconds, [=](float t) {
        return pitch * (1.0f + glide * t / seconds) * (1.0f + 0.03f * std::sin(twoPi * 5.5f * t));
    });
    if (growl > 0)
        Envelope(throat, [=](float t) { return 1.0f - growl * (0.5f + 0.5f * std::sin(twoPi * 31.0f * t)); });
    // Each resonance needs its own copy of the throat; in series the second would hear only what
    // the first let through.
    Signal first = throat, second = throat;
    BandPass(first, vowelA, 4);
    BandPass(second, vowelB, 6);
    Signal breath = NoiseBurst(seconds, seed);
    BandPass(breath, 900, 1.2f);
    Signal s;
    Mix(s, first, 0, 1.0f);
    Mix(s, second, 0, 0.6f);
    Mix(s, breath, 0, 0.25f);
    LowPass(s, 2500);
    Envelope(s, [=](float t) {
        // Below 0.65 s the rise and fall overlap and the voice never reaches full level: at 0.35 s
        // their product peaks near 0.31.
        const float rise = std::min(1.0f, t / 0.25f), fall = std::min(1.0f, (seconds - t) / 0.4f);
        return rise * fall * (0.8f + 0.2f * std::sin(twoPi * 1.3f * t));
    });
    Drive(s, 1.8f);
    return s;
}

}  // namespace dh::sfxgen
