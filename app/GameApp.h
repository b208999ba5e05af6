#pragma once

#include "app/LaunchOptions.h"

namespace dh {

// Runs the game as the command line asked: the window or headless, the frame loop, the
// screenshot at the end. Returns the process's exit code.
class GameApp {
public:
    explicit GameApp(LaunchOptions options) : options(std::move(options)) {}
    int Run();

private:
    LaunchOptions options;
};

}  // namespace dh
