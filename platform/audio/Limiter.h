#pragma once

#include <span>

namespace dh {

// Keeps a mix of many voices under full scale: the gain drops at once to what the loudest
// sample of a frame needs to stay under the ceiling and recovers smoothly after it, so
// a crowd of shots gets quieter rather than clipped, and a quiet mix passes untouched.
class Limiter {
public:
    // `ceiling` is the highest magnitude let out (1 is full scale); the gain climbs back by
    // a factor of e every `releaseSeconds`.
    Limiter(int sampleRate, float ceiling = 0.89f, float releaseSeconds = 0.2f);

    // Scales interleaved samples (full scale at 1) of `channels` channels in place.
    void Process(std::span<float> samples, int channels);
    float Gain() const { return gain; }
    float Ceiling() const { return ceiling; }

private:
    float ceiling;
    float release;  // share of the way back to full gain per frame
    float gain = 1.0f;
};

}  // namespace dh
