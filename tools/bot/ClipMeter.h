#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace dh {

// Reads a capture of the mixer's output (signed 16-bit stereo at 44.1 kHz, as SDL's disk
// driver writes it) and counts the samples that sit at full scale: each one is a clipped
// peak.
class ClipMeter {
public:
    static constexpr int rate = 44100;
    static constexpr int channels = 2;

    struct Second {
        long samples = 0;
        long clipped = 0;
        int peak = 0;
    };

    // False when the file cannot be read.
    bool Read(const std::string& path);
    // Measures samples already in memory.
    void Measure(const std::vector<short>& samples);

    const std::vector<Second>& Seconds() const { return seconds; }
    long Clipped() const;
    long Samples() const;
    void Print(std::FILE* out) const;

private:
    std::vector<Second> seconds;
};

}  // namespace dh
