#include <pthread.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "tools/service/DevService.h"
#include "tools/service/ServiceCommandLine.h"
#include "tools/service/front/HttpFront.h"
#include "tools/service/front/ListeningSocket.h"

using namespace dh::service;

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> ReadJsonObjectFile(const std::filesystem::path& file, const char* what) {
    std::optional<std::string> text = ReadFile(file);
    if (!text) {
        std::cerr << "deadhall-service: cannot read " << what << " " << file.string() << "\n";
        return std::nullopt;
    }
    // accept runs first because parse throws on malformed text. The text is returned as it was
    // read, not written anew from the parsed JSON.
    if (!nlohmann::json::accept(*text) || !nlohmann::json::parse(*text).is_object()) {
        std::cerr << "deadhall-service: " << what << " " << file.string() << " is not a JSON object\n";
        return std::nullopt;
    }
    return text;
}

// The key file holds the key on its first line; the key itself is never printed.
std::optional<XorScrambler> ReadKey(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadFile(file);
    if (!text) {
        std::cerr << "deadhall-service: cannot read the XOR key file " << file.string() << "\n";
        return std::nullopt;
    }
    // Cutting at \r as well as \n keeps a Windows line ending out of the key. Without a line
    // break, npos makes substr take the whole text.
    std::string key = text->substr(0, text->find_first_of("\r\n"));
    std::string error;
    std::optional<XorScrambler> scrambler = XorScrambler::FromKey(key, error);
    if (!scrambler) std::cerr << "deadhall-service: " << file.string() << ": " << error << "\n";
    return scrambler;
}

// The highscore check addend: four decimal digits on the first line, never printed.
std::optional<int> ReadAddend(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadFile(file);
    if (!text) {
        std::cerr << "deadhall-service: cannot read the score check file " << file.string() << "\n";
        return std::nullopt;
    }
    const std::string line = text->substr(0, text->find_first_of("\r\n"));
    // Lets through 1000 to 9999; 0042 fails on its leading zero. With just four digits left, stoi
    // can't throw.
    if (line.size() != 4 || line.find_first_not_of("0123456789") != std::string::npos || line[0] == '0') {
        std::cerr << "deadhall-service: " << file.string() << " must hold a number of four decimal digits\n";
        return std::nullopt;
    }
    return std::stoi(line);
}

// What every instance serves, read once before any worker starts.
struct ServiceFiles {
    XorScrambler scrambler;
    DevServiceContent content;
    int addend = 0;
};

// Descriptors held besides the connections: the store, the log, the loop's own.
constexpr rlim_t SpareDescriptors = 64;

// Raises the descriptor limit as far as the connection cap needs and the system allows,
// and lowers the cap to what the limit can hold.
void FitDescriptorLimit(FrontLimits& limits) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    const rlim_t wanted = static_cast<rlim_t>(limits.maxConnections) + SpareDescriptors;
    if (limit.rlim_cur < wanted) {
        limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    if (limit.rlim_cur < wanted) {
        const std::size_t fits = limit.rlim_cur > 2 * SpareDescriptors ? limit.rlim_cur - SpareDescriptors : 1;
        std::cerr << "deadhall-service: at most " << fits << " connections fit the descriptor limit\n";
        limits.maxConnections = fits;
    }
}

sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

// The --database given, else the SQLite file in the data folder.
std::string StoreAddress(const ServiceOptions& options) {
    return options.database.empty() ? (options.dataDir / "service.sqlite").string() : options.database;
}

// Serves on a listening socket until SIGTERM or SIGINT; tells readyFd (or stdout, when
// it is -1) once it accepts. The exit code.
int ServeInstance(int listening, const ServiceOptions& options, ServiceFiles files, int readyFd) {
    std::string error;
    // Each worker has a store of its own: no database connection crosses a fork.
    std::unique_ptr<ServiceStore> database = ServiceStore::Open(StoreAddress(options), error);
    if (!database) {
        std::cerr << "deadhall-service: " << error << "\n";
        return 1;
    }
    const int port = ListeningSocket::PortOf(listening);
    boost::asio::io_context loop(1);
    // The store's threads start here with the stop signals blocked, so that they reach
    // the loop's thread only.
    DevService service(*database, std::move(files.scrambler), std::move(files.content), files.addend,
                       options.adminRoutes, loop);
    if (!service.Prepare("http://127.0.0.1:" + std::to_string(port) + "/", error)) {
        std::cerr << "deadhall-service: " << error << "\n";
        return 1;
    }
    HttpFront front(loop, options.limits, options.origins, [&service](HttpRequest request, HttpFront::Reply reply) {
        service.Handle(std::move(request), std::move(reply));
    });
    if (!front.Listen(listening, error)) {
        std::cerr << "deadhall-service: " << error << "\n";
        return 1;
    }
    boost::asio::signal_set stop(loop, SIGINT, SIGTERM);
    stop.async_wait([&](boost::system::error_code failure, int) {
        if (failure) return;
        front.Stop();
        service.Stop();
    });
    const sigset_t signals = StopSignals();
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    if (readyFd < 0) {
        std::printf("listening on 127.0.0.1:%d\n", port);
        std::fflush(stdout);
    } else {
        const ssize_t told = write(readyFd, "+", 1);
        close(readyFd);
        if (told != 1) return 1;
    }
    loop.run();
    return 0;
}

// Forks the workers, each with a socket of its own on one port; stops them all on
// SIGTERM or SIGINT, or when one of them ends by itself. The exit code.
int RunWorkers(const ServiceOptions& options, const ServiceFiles& files) {
    std::string error;
    // Held, never listened on, so that a port of 0 becomes one port for all workers.
    const int reserved = ListeningSocket::Open(options.port, true, false, error);
    if (reserved < 0) {
        std::cerr << "deadhall-service: " << error << "\n";
        return 1;
    }
    const int port = ListeningSocket::PortOf(reserved);
    // The schema is set up once here, before the workers open the store side by side:
    // SQLite refuses a second process switching a new file's journal at the same moment.
    if (!ServiceStore::Open(StoreAddress(options), error)) {
        std::cerr << "deadhall-service: " << error << "\n";
        return 1;
    }
    int ready[2];
    if (pipe(ready) != 0) return 1;
    std::vector<pid_t> workers;
    const pid_t supervisor = getpid();
    for (int i = 0; i < options.workers; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            // A worker outlives no supervisor, however it ended.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != supervisor) _exit(1);
            close(ready[0]);
            close(reserved);
            const int listening = ListeningSocket::Open(port, true, true, error);
            if (listening < 0) {
                std::cerr << "deadhall-service: " << error << "\n";
                _exit(1);
            }
            std::fflush(nullptr);
            _exit(ServeInstance(listening, options, files, ready[1]));
        }
        if (pid > 0) workers.push_back(pid);
    }
    close(ready[1]);
    int told = 0;
    char mark = 0;
    while (told < options.workers && read(ready[0], &mark, 1) == 1) ++told;
    close(ready[0]);
    bool failed = told < options.workers;
    if (!failed) {
        std::printf("listening on 127.0.0.1:%d\n", port);
        std::fflush(stdout);
        sigset_t waitFor = StopSignals();
        sigaddset(&waitFor, SIGCHLD);
        // A worker that ends before it is told to has failed, and so has the service.
        for (int received = 0; received != SIGINT && received != SIGTERM;) {
            sigwait(&waitFor, &received);
            if (received == SIGCHLD && waitpid(-1, nullptr, WNOHANG) > 0) {
                failed = true;
                break;
            }
        }
    }
    for (const pid_t pid : workers) kill(pid, SIGTERM);
    for (const pid_t pid : workers) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) failed = true;
    }
    close(reserved);
    if (failed) std::cerr << "deadhall-service: a worker stopped unexpectedly\n";
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    ServiceOptions defaults;
    defaults.xorKeyFile = DEADHALL_SERVICE_DEFAULT_KEY_FILE;
    defaults.regionFile = DEADHALL_SERVICE_DEFAULT_REGION_FILE;
    defaults.scoreAddendFile = DEADHALL_SERVICE_DEFAULT_SCORE_ADDEND_FILE;
    std::string error;
    std::optional<ServiceOptions> options = ServiceCommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc),
                                                                      defaults, error);
    if (!options) {
        std::cerr << "deadhall-service: " << error << " (see --help)\n";
        return 2;
    }
    if (options->help) {
        std::cout << ServiceCommandLine::Usage();
        return 0;
    }

    std::optional<XorScrambler> scrambler = ReadKey(options->xorKeyFile);
    std::optional<std::string> gameInfo = ReadJsonObjectFile(options->gameInfoFile, "game info");
    std::optional<std::string> region = ReadJsonObjectFile(options->regionFile, "region answer");
    std::optional<int> addend = ReadAddend(options->scoreAddendFile);
    if (!scrambler || !gameInfo || !region || !addend) return 1;
    ServiceFiles files{std::move(*scrambler), {std::move(*gameInfo), std::move(*region)}, *addend};

    std::error_code made;
    std::filesystem::create_directories(options->dataDir, made);
    FitDescriptorLimit(options->limits);
    // Blocked before any thread or worker exists; each instance unblocks them on its loop's thread.
    sigset_t signals = StopSignals();
    sigaddset(&signals, SIGCHLD);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    if (options->workers > 1) return RunWorkers(*options, files);
    const int listening = ListeningSocket::Open(options->port, false, true, error);
    if (listening < 0) {
        std::cerr << "deadhall-service: " << error << "\n";
        return 1;
    }
    return ServeInstance(listening, *options, std::move(files), -1);
}
