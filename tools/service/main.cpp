#include <nlohmann/json.hpp>

#include <pthread.h>
#include <unistd.h>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "tools/service/DevService.h"
#include "tools/service/ServiceCommandLine.h"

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
    if (line.size() != 4 || line.find_first_not_of("0123456789") != std::string::npos || line[0] == '0') {
        std::cerr << "deadhall-service: " << file.string() << " must hold a number of four decimal digits\n";
        return std::nullopt;
    }
    return std::stoi(line);
}

}  // namespace

int main(int argc, char** argv) {
    ServiceOptions defaults;
    defaults.xorKeyFile = DEADHALL_SERVICE_DEFAULT_KEY_FILE;
    defaults.regionFile = DEADHALL_SERVICE_DEFAULT_REGION_FILE;
    defaults.scoreAddendFile = DEADHALL_SERVICE_DEFAULT_SCORE_ADDEND_FILE;
    std::string error;
    const std::optional<ServiceOptions> options = ServiceCommandLine::Parse(
        std::vector<std::string>(argv + 1, argv + argc), defaults, error);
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

    std::error_code made;
    std::filesystem::create_directories(options->dataDir, made);
    const std::string where = options->database.empty() ? (options->dataDir / "service.sqlite").string()
                                                        : options->database;
    std::unique_ptr<ServiceStore> database = ServiceStore::Open(where, error);
    if (!database) {
        std::cerr << "deadhall-service: " << error << "\n";
        return 1;
    }

    // Block the stop signals before any thread exists so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    DevService service(*database, std::move(*scrambler), {std::move(*gameInfo), std::move(*region)}, *addend,
                       options->adminRoutes);
    const int port = service.Bind(options->port, error);
    if (port < 0) {
        std::cerr << "deadhall-service: " << error << "\n";
        return 1;
    }
    std::atomic<bool> served = false;
    std::atomic<bool> stopping = false;
    std::thread serving([&] {
        service.Serve();
        served = true;
        // Wake the main thread when the server loop ended by itself.
        if (!stopping) kill(getpid(), SIGTERM);
    });
    std::printf("listening on 127.0.0.1:%d\n", port);
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    const bool endedByItself = served;
    stopping = true;
    // The loop may not have started yet when the signal came; stop until it has ended.
    while (!served) {
        service.Stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    serving.join();
    if (endedByItself) {
        std::cerr << "deadhall-service: the server stopped unexpectedly\n";
        return 1;
    }
    return 0;
}
