#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dh {

// What the command line asked for.
struct LaunchOptions {
    std::string scene;  // empty: the first scene of the game
    bool headless = false;
    int frames = -1;               // below 0: until the window is closed
    std::optional<float> fixedDt;  // frame time; headless runs default to 1/60 s
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string screenshot;
    std::string dataDir;
    std::string input;
    std::string record;  // where the played input goes, for a later --input
    bool stats = false;  // print the frames' CPU times at exit
    bool listScenes = false;
    bool help = false;
};

// Parses argv; on a wrong or missing value fills `error` with one line and returns nothing.
std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& args, std::string& error);

const char* LaunchUsage();

}  // namespace dh
