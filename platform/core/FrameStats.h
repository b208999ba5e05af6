#pragma once

#include <array>
#include <string>
#include <vector>

namespace dh {

// Main-thread CPU time of every frame, split into update, physics and drawing, for the
// report a run prints at exit (--stats). CPU time of the thread, not wall time, so that a
// busy machine's other work does not count.
class FrameStats {
public:
    enum class Part { Update, Physics, Drawing };
    static constexpr std::size_t partCount = 3;

    struct Spread {
        double p50 = 0.0;
        double p99 = 0.0;
        double worst = 0.0;
    };

    // The calling thread's CPU time, in seconds.
    static double ThreadCpuSeconds();

    // A frame starts in its update part; Enter charges the time since the last mark to the
    // part it leaves.
    void BeginFrame();
    void Enter(Part part);
    void EndFrame();
    // One frame's seconds per part, as BeginFrame ... EndFrame measure them.
    void Add(const std::array<double, partCount>& seconds);

    int Frames() const { return static_cast<int>(frames.size()); }
    // Nearest-rank percentiles of one part, or of whole frames.
    Spread Of(Part part) const;
    Spread OfFrames() const;
    // The frame count and a table of the spreads in milliseconds.
    std::string Report() const;

private:
    static Spread SpreadOf(std::vector<double> values);

    std::vector<std::array<double, partCount>> frames;
    std::array<double, partCount> current{};
    Part inPart = Part::Update;
    double mark = 0.0;
};

}  // namespace dh
