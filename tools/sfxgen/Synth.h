#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace dh::sfxgen {

using Signal = std::vector<float>;

// White noise from a fixed seed, the same on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 1) {}
    float Next();  // -1..1

private:
    std::uint32_t state;
};

// Building blocks of the sounds; times in seconds, frequencies in hertz.
Signal Silence(float seconds);
Signal NoiseBurst(float seconds, std::uint32_t seed);
// A sine whose frequency follows `hertz(t)`.
Signal Tone(float seconds, const std::function<float(float)>& hertz);
// A buzzy saw wave (voices) following `hertz(t)`.
Signal Saw(float seconds, const std::function<float(float)>& hertz);
// Decaying partials of a struck piece of metal.
Signal Ping(float seconds, const std::vector<float>& partials, float decay);

// Multiplies by `gain(t)`.
void Envelope(Signal& s, const std::function<float(float)>& gain);
// exp(-t / tau) after an attack of `attack` seconds.
std::function<float(float)> Decay(float attack, float tau);
void LowPass(Signal& s, float cutoff);
void HighPass(Signal& s, float cutoff);
void BandPass(Signal& s, float centre, float q);
// Adds `other` into `s` starting at `at`, scaled; `s` grows to fit.
void Mix(Signal& s, const Signal& other, float at = 0.0f, float gain = 1.0f);
// Scales to the given peak; silence stays silence.
void Normalise(Signal& s, float peak = 0.9f);
// Soft clipping for a little grit.
void Drive(Signal& s, float amount);

}  // namespace dh::sfxgen
