#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace dh {

class World;

// Writes the input of the game being played in the replay's format (JSON lines, one per
// event, after a line with the run's seed), so the run can be played again frame for frame.
class InputRecorder {
public:
    // False when the file cannot be written.
    bool Open(const std::string& file, std::uint64_t seed);
    // Records every frame's events from now on; after Input's own hook.
    void Attach(World& world);
    int EventCount() const { return events; }

private:
    std::ofstream out;
    int events = 0;
};

}  // namespace dh
