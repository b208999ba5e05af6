/*
 * Writes a fixed 44-byte header followed by the samples as 16-bit integers, sending each
 * multi-byte number through the two helpers.
 */
#include "tools/sfxgen/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace dh::sfxgen {
namespace {

// Splits the value by shifts, low byte first as WAV requires, so the result does not depend on the
// host's byte order.
void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts all that follows this field: 36 more header bytes plus the data, so 100 samples give
    // 236.
    Put32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put32(out, 16);  // size of the format chunk
    Put16(out, 1);   // PCM
    Put16(out, 1);   // mono
    Put32(out, sampleRate);
    Put32(out, sampleRate * 2);  // bytes per second
    Put16(out, 2);               // bytes per frame
    Put16(out, 16);              // bits per sample
    out.write("data", 4);
    Put32(out, dataBytes);
    for (const float s : samples) {
        // Clamping comes before scaling, which keeps the result within -32767..32767 and lets the
        // cast to 16 bits lose nothing.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return static_cast<bool>(out);
}

}  // namespace dh::sfxgen
