#include "online/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include "online/WebAddress.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8Text.h"

extern char** environ;

namespace dh {
namespace {

UrlOpener::Opener opener;

void OpenOnDesktop(const std::string& url) {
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

}  // namespace

bool UrlOpener::Open(const std::string& url) {
    if (!WebAddress::IsWellFormed(url)) {
        Log::Warning("OpenURL: not a web address: " + Utf8Text::Escaped(url));
        return false;
    }
    if (opener) opener(url);
    else OpenOnDesktop(url);
    return true;
}

void UrlOpener::SetOpener(Opener replacement) { opener = std::move(replacement); }

void UrlOpener::Reset() { opener = nullptr; }

}  // namespace dh
