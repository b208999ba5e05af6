/*
 * Makes and shapes mono signals held as plain sample vectors, where index i stands for time i *
 * dt. Generators return a new signal; filters, envelopes, Mix, Drive and Normalise change theirs
 * in place, so the order of calls is part of the sound. Nothing is kept between calls: each filter
 * run starts from silence and each burst from its seed.
 */
#include "tools/sfxgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sfxgen/WavFile.h"

namespace dh::sfxgen {
namespace {

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float dt = 1.0f / static_cast<float>(sampleRate);

// A negative time becomes 0, since converting a negative float to an unsigned size is undefined.
// Fractions of a sample are cut off; 0.5 s gives 22050.
std::size_t Samples(float seconds) { return static_cast<std::size_t>(std::max(0.0f, seconds) * sampleRate); }

// One second-order section (the usual cookbook forms), run over the signal in place.
void Biquad(Signal& s, float b0, float b1, float b2, float a0, float a1, float a2) {
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : s) {
        const float y = (b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1;
        // The input must be saved before v is overwritten below, as the next two samples still
        // need it.
        x1 = v;
        y2 = y1;
        y1 = y;
        v = y;
    }
}

}  // namespace

// A xorshift step, which would stay at zero forever if started there; the constructor's swap of 0
// for 1 prevents that. The low 24 bits fit a float exactly and are scaled to 0..2, then shifted
// down.
float Noise::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state & 0xffffff) / static_cast<float>(0x7fffff) - 1.0f;
}

Signal Silence(float seconds) { return Signal(Samples(seconds), 0.0f); }

Signal NoiseBurst(float seconds, std::uint32_t seed) {
    Noise noise(seed);
    Signal s(Samples(seconds));
    for (float& v : s) v = noise.Next();
    return s;
}

Signal Tone(float seconds, const std::function<float(float)>& hertz) {
    Signal s(Samples(seconds));
    float phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = std::sin(phase);
        // Adding up phase step by step keeps the wave continuous while the pitch changes; the wrap
        // keeps it small enough for float precision.
        phase = std::fmod(phase + twoPi * hertz(static_cast<float>(i) * dt) * dt, twoPi);
    }
    return s;
}

Signal Saw(float seconds, const std::function<float(float)>& hertz) {
    Signal s(Samples(seconds));
    float phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Phase counts cycles here, not radians. The jump from 1 back to -1 supplies the overtones
        // that callers filter.
        s[i] = 2.0f * phase - 1.0f;
        phase = std::fmod(phase + hertz(static_cast<float>(i) * dt) * dt, 1.0f);
    }
    return s;
}

Signal Ping(float seconds, const std::vector<float>& partials, float decay) {
    Signal s = Silence(seconds);
    for (std::size_t p = 0; p < partials.size(); ++p) {
        Signal partial = Tone(seconds, [f = partials[p]](float) { return f; });
        // Later partials fade faster and start quieter: with decay 0.05 the first three last 0.05,
        // 0.031 and 0.023 s at gains 1, 0.5 and 0.33.
        const float tau = decay / (1.0f + 0.6f * static_cast<float>(p));
        Envelope(partial, Decay(0.0005f, tau));
        Mix(s, partial, 0, 1.0f / (1.0f + static_cast<float>(p)));
    }
    return s;
}

void Envelope(Signal& s, const std::function<float(float)>& gain) {
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= gain(static_cast<float>(i) * dt);
}

std::function<float(float)> Decay(float attack, float tau) {
    // Both branches meet at 1 when t equals attack, so there is no step. An attack of 0 skips the
    // division.
    return [=](float t) { return t < attack ? t / attack : std::exp(-(t - attack) / tau); };
}

void LowPass(Signal& s, float cutoff) {
    const float w = twoPi * cutoff * dt, alpha = std::sin(w) / (2.0f * 0.7071f), c = std::cos(w);
    Biquad(s, (1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void HighPass(Signal& s, float cutoff) {
    const float w = twoPi * cutoff * dt, alpha = std::sin(w) / (2.0f * 0.7071f), c = std::cos(w);
    Biquad(s, (1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void BandPass(Signal& s, float centre, float q) {
    const float w = twoPi * centre * dt, alpha = std::sin(w) / (2.0f * q), c = std::cos(w);
    Biquad(s, alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// The other signal must not be s itself, because the resize would change its length too. A
// negative start counts as 0.
void Mix(Signal& s, const Signal& other, float at, float gain) {
    const std::size_t start = Samples(at);
    if (s.size() < start + other.size()) s.resize(start + other.size(), 0.0f);
    for (std::size_t i = 0; i < other.size(); ++i) s[start + i] += other[i] * gain;
}

void Normalise(Signal& s, float peak) {
    float most = 0;
    for (const float v : s) most = std::max(most, std::abs(v));
    // Silent or empty input leaves here, before the division by zero.
    if (most <= 0) return;
    for (float& v : s) v *= peak / most;
}

void Drive(Signal& s, float amount) {
    // Dividing by tanh(amount) keeps 1 at 1 while lifting quieter samples: at amount 2, 0.5
    // becomes about 0.79.
    for (float& v : s) v = std::tanh(v * amount) / std::tanh(amount);
}

}  // namespace dh::sfxgen
