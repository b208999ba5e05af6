#pragma once

#include <string>
#include <vector>

namespace dh::sfxgen {

constexpr int sampleRate = 44100;

// Writes samples (-1..1, clipped) as a 16-bit PCM mono WAV file. False when it cannot.
bool WriteWav(const std::string& path, const std::vector<float>& samples);

}  // namespace dh::sfxgen
