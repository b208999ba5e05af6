#include "online/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"

extern char** environ;

namespace dh {

// xdg-open without a shell; a headless run only logs the address.
void SystemBrowser::Open(const std::string& url) {
    if (Application::IsHeadless()) {
        Log::Info("OpenURL:" + url);
        return;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("OpenURL: xdg-open could not be started for " + url);
        return;
    }
    // xdg-open hands the address to the browser and ends at once.
    int status = 0;
    waitpid(pid, &status, 0);
}

}  // namespace dh
