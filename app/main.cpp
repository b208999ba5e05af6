/*
 * Parses the arguments after the program name: a mistake exits with 2, help with 0, and otherwise
 * GameApp's result is the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/LaunchOptions.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = dh::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "deadhall: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(dh::LaunchUsage(), stdout);
        return 0;
    }
    return dh::GameApp(*options).Run();
}
