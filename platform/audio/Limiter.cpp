/*
 * Scales each frame of samples by one gain shared by its channels, carried over from call to call.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace dh {

// At 44100 Hz and 0.2 s the release is 1 - exp(-1/8820), about 0.000113 per frame; the lower
// bounds prevent a division by zero.
Limiter::Limiter(int sampleRate, float ceiling, float releaseSeconds)
    : ceiling(ceiling),
      release(1.0f -
              std::exp(-1.0f / (std::max(releaseSeconds, 1e-3f) * static_cast<float>(std::max(sampleRate, 1))))) {}

void Limiter::Process(std::span<float> samples, int channels) {
    const std::size_t step = static_cast<std::size_t>(std::max(channels, 1));
    for (std::size_t frame = 0; frame + step <= samples.size(); frame += step) {
        float peak = 0.0f;
        for (std::size_t c = 0; c < step; ++c) peak = std::max(peak, std::fabs(samples[frame + c]));
        // The gain this frame may have; climbing toward it from below never overshoots.
        const float allowed = peak > ceiling ? ceiling / peak : 1.0f;
        // With a ceiling of 0.89, a peak of 1.78 cuts the gain to 0.5 within that same frame.
        gain = allowed < gain ? allowed : gain + (allowed - gain) * release;
        for (std::size_t c = 0; c < step; ++c) samples[frame + c] *= gain;
    }
}

}  // namespace dh
