/*
 * Decodes raw samples from a file, sorts them into one-second buckets and reports how many hit
 * full scale. Each measurement replaces the previous one, and the totals are summed from the
 * buckets on request.
 */
#include "tools/bot/ClipMeter.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace dh {
namespace {

// Both ends of the 16-bit range count, though they differ by one in size.
bool FullScale(int sample) { return sample >= 32767 || sample <= -32768; }

double Percent(long part, long whole) {
    return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

}  // namespace

bool ClipMeter::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Halving drops an odd last byte.
    std::vector<short> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Low byte first: FF 7F gives 32767. Going through unsigned char keeps a negative low byte
        // from filling the high bits.
        const auto lo = static_cast<unsigned char>(bytes[2 * i]);
        const auto hi = static_cast<unsigned char>(bytes[2 * i + 1]);
        samples[i] = static_cast<short>(static_cast<unsigned short>(lo | (hi << 8)));
    }
    Measure(samples);
    return true;
}

void ClipMeter::Measure(const std::vector<short>& samples) {
    seconds.clear();
    const std::size_t perSecond = static_cast<std::size_t>(rate) * channels;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Index 0 opens the first bucket, so back() is valid below. A bucket holds 88200 samples
        // over both channels; 100000 samples make two, the last with 11800.
        if (i % perSecond == 0) seconds.emplace_back();
        Second& s = seconds.back();
        ++s.samples;
        s.clipped += FullScale(samples[i]) ? 1 : 0;
        // Taken as int, so -32768 gives a peak of 32768.
        s.peak = std::max(s.peak, std::abs(static_cast<int>(samples[i])));
    }
}

long ClipMeter::Clipped() const {
    long n = 0;
    for (const Second& s : seconds) n += s.clipped;
    return n;
}

long ClipMeter::Samples() const {
    long n = 0;
    for (const Second& s : seconds) n += s.samples;
    return n;
}

void ClipMeter::Print(std::FILE* out) const {
    std::fprintf(out, "%6s %9s %8s %6s\n", "second", "clipped", "percent", "peak");
    for (std::size_t i = 0; i < seconds.size(); ++i)
        std::fprintf(out, "%6zu %9ld %7.3f%% %6d\n", i, seconds[i].clipped,
                     Percent(seconds[i].clipped, seconds[i].samples), seconds[i].peak);
    // A last part of a second is listed but too short to stand for a second.
    double worst = 0.0;
    // A capture shorter than one second therefore reports a worst second of 0.
    for (const Second& s : seconds)
        if (s.samples == static_cast<long>(rate) * channels) worst = std::max(worst, Percent(s.clipped, s.samples));
    std::fprintf(out, "total: %ld of %ld samples at full scale (%.3f%%), worst second %.3f%%\n", Clipped(), Samples(),
                 Percent(Clipped(), Samples()), worst);
}

}  // namespace dh
