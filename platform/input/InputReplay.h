#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"

namespace dh {

// Recorded input: JSON lines {"frame": N, "kind": "press"|"release"|"drag"|"move"|"wheel"|
// "key"|"keyup", "x": .., "y": .., "id": .., "key": "Escape"}; a wheel's steps are its "y". "frame" is the value
// Time::frameCount has in that frame (the first frame is 1; events of frame 0 play in frame 1, before
// its own). A line {"seed": N} gives the seed of the recorded run. A
// malformed line is reported with its line number and skipped.
class InputReplay {
public:
    // False when the file cannot be read.
    bool Load(const std::string& file);
    // `source` names the text in messages.
    void Parse(std::string_view text, const std::string& source);

    // Events due at `frame`, in file order.
    std::vector<InputEvent> EventsAt(int frame) const;
    int EventCount() const;
    int LastFrame() const;
    // Feeds the events to Input at their frames; returns the source id.
    int Attach() const;
    // The recorded run's seed, when the file gave one.
    std::optional<std::uint64_t> Seed() const { return seed; }

private:
    void PlayFrameZeroFirst();

    std::optional<std::uint64_t> seed;
    std::map<int, std::vector<InputEvent>> byFrame;
};

}  // namespace dh
