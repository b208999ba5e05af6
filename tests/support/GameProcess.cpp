/*
 * Runs the game binary through the shell with the given arguments, gathers its standard output and
 * error in one string, and splits the status from pclose into an exit code or a signal number.
 */
#include "tests/support/GameProcess.h"

#include <sys/wait.h>

#include <cstdio>

namespace dh::test {

std::string GameRun::Ending() const {
    return signal != 0 ? "signal " + std::to_string(signal) : "exit " + std::to_string(exitCode);
}

GameRun RunGame(const std::string& args) {
    const std::string command = std::string(DEADHALL_BINARY) + " " + args + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    // If the pipe cannot be opened, the caller gets a GameRun with its default values.
    if (!pipe) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

}  // namespace dh::test
