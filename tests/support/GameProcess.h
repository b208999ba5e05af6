#pragma once

#include <string>

namespace dh::test {

// How a run of the game binary ended.
struct GameRun {
    int exitCode = -1;   // -1 when it did not exit by itself
    int signal = 0;      // the signal that ended it, 0 when it exited
    std::string output;  // stdout and stderr together

    // "exit 0", "exit 134", "signal 11", for failure messages.
    std::string Ending() const;
};

// Runs the built game with `args` (a shell command line) and collects how it ended and
// everything it printed.
GameRun RunGame(const std::string& args);

}  // namespace dh::test
