/*
 * Splits a frame's CPU time among its parts and ranks the collected frames. BeginFrame opens the
 * Update part, Enter charges the time since the last mark to the part being left, and EndFrame
 * stores the result. The three must run in that order on one thread, as the clock belongs to the
 * calling thread.
 */
#include "platform/core/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace dh {

// This clock stands still while the thread sleeps, so pacing waits are not counted.
double FrameStats::ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void FrameStats::BeginFrame() {
    current = {};
    inPart = Part::Update;
    mark = ThreadCpuSeconds();
}

void FrameStats::Enter(Part part) {
    const double now = ThreadCpuSeconds();
    current[static_cast<std::size_t>(inPart)] += now - mark;
    mark = now;
    inPart = part;
}

void FrameStats::EndFrame() {
    // Only closes the part still open, charging it the time up to now.
    Enter(Part::Update);
    Add(current);
}

void FrameStats::Add(const std::array<double, partCount>& seconds) { frames.push_back(seconds); }

FrameStats::Spread FrameStats::SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const auto rank = [&values](double p) {
        const auto n = static_cast<double>(values.size());
        // Nearest rank, counted from 1: for 150 values and p = 0.99, 148.5 rounds up to 149, which
        // is index 148.
        const auto index = static_cast<std::size_t>(std::max(1.0, std::ceil(p * n)) - 1.0);
        return values[std::min(index, values.size() - 1)];
    };
    return {rank(0.5), rank(0.99), values.back()};
}

FrameStats::Spread FrameStats::Of(Part part) const {
    std::vector<double> values;
    values.reserve(frames.size());
    for (const auto& frame : frames) values.push_back(frame[static_cast<std::size_t>(part)]);
    return SpreadOf(std::move(values));
}

FrameStats::Spread FrameStats::OfFrames() const {
    std::vector<double> values;
    values.reserve(frames.size());
    // Summed per frame before ranking, because percentiles of the parts do not add up to that of
    // the whole.
    for (const auto& frame : frames) values.push_back(frame[0] + frame[1] + frame[2]);
    return SpreadOf(std::move(values));
}

std::string FrameStats::Report() const {
    std::string out = "frames: " + std::to_string(Frames()) + "\n";
    out += "main-thread CPU per frame, ms      p50      p99    worst\n";
    const auto line = [&out](const char* name, const Spread& s) {
        char text[128];
        std::snprintf(text, sizeof text, "  %-28s %8.3f %8.3f %8.3f\n", name, s.p50 * 1e3, s.p99 * 1e3, s.worst * 1e3);
        out += text;
    };
    line("whole frame", OfFrames());
    line("update", Of(Part::Update));
    line("physics", Of(Part::Physics));
    line("drawing", Of(Part::Drawing));
    return out;
}

}  // namespace dh
