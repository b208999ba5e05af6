/*
 * Turns the program's arguments into a ServiceOptions or a one-line error. Parse starts from a
 * copy of the caller's defaults and walks the arguments once, left to right; options listed in
 * NumberOptions go through Whole for the range check and then SetNumber, the others are stored as
 * text. Origins are gathered on the way and become a policy only after the walk, and the required
 * options are checked last.
 */
#include "tools/service/ServiceCommandLine.h"

#include <charconv>

namespace dh::service {
namespace {

// Accepts text only when from_chars consumes all of it and the number lies in low..high, both
// included. "80" gives 80, while "80x" stops early, "+80" and "" hold no number for from_chars,
// and a number too big for long long sets failure; those all give nullopt.
std::optional<long long> Whole(const std::string& text, long long low, long long high) {
    long long value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

// The options that take a whole number, and the range each accepts.
struct NumberOption {
    const char* name;
    long long low, high;
};

// These bounds also keep the narrowing casts in SetNumber lossless: the largest is 1 << 30, which
// still fits an int.
const NumberOption NumberOptions[] = {
    {"--port", 0, 65535},
    {"--workers", 1, ServiceCommandLine::MaxWorkers},
    {"--max-connections", 1, 1000000},
    {"--idle-timeout-ms", 1, 3600000},
    {"--header-timeout-ms", 1, 3600000},
    {"--body-timeout-ms", 1, 3600000},
    {"--max-body-bytes", 0, 1LL << 30},
};

// Expects a name from NumberOptions and a value already within its range. The last branch takes
// whatever is left, which is --max-body-bytes, so a new row in the table needs its own branch
// above it or its number lands in maxBodyBytes.
void SetNumber(ServiceOptions& options, std::string_view name, long long value) {
    FrontLimits& limits = options.limits;
    if (name == "--port") options.port = static_cast<int>(value);
    else if (name == "--workers") options.workers = static_cast<int>(value);
    else if (name == "--max-connections") limits.maxConnections = static_cast<std::size_t>(value);
    else if (name == "--idle-timeout-ms") limits.idleTimeout = std::chrono::milliseconds(value);
    else if (name == "--header-timeout-ms") limits.headerTimeout = std::chrono::milliseconds(value);
    else if (name == "--body-timeout-ms") limits.bodyTimeout = std::chrono::milliseconds(value);
    else limits.maxBodyBytes = static_cast<std::size_t>(value);
}

}  // namespace

std::optional<ServiceOptions> ServiceCommandLine::Parse(const std::vector<std::string>& args,
                                                        const ServiceOptions& defaults, std::string& error) {
    ServiceOptions options = defaults;
    // -1 marks a port not given; the table's lower bound is 0, so no argument can produce it.
    // Port, data directory and game info file are reset so that the caller's defaults can't stand
    // in for them, whereas xorKeyFile keeps its default.
    options.port = -1;
    options.dataDir.clear();
    options.gameInfoFile.clear();
    std::vector<std::string> origins;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Help skips the rest of the arguments and the checks for required options, so port may
        // still be -1 in this result and the caller has to look at help first. A bad option before
        // it is still an error.
        if (name == "--help" || name == "-h") {
            options.help = true;
            return options;
        }
        if (name == "--admin-routes") {
            options.adminRoutes = true;
            continue;
        }
        const NumberOption* number = nullptr;
        for (const NumberOption& candidate : NumberOptions)
            if (name == candidate.name) number = &candidate;
        // These names and the branches below belong together: the final else there stands for
        // --score-addend-file, so a name added only here would overwrite scoreAddendFile.
        const bool takesValue = number || name == "--data-dir" || name == "--database" || name == "--game-info" ||
                                name == "--xor-key-file" || name == "--region-file" || name == "--score-addend-file" ||
                                name == "--allow-origin";
        if (!takesValue) {
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        // Steps over the value, so the loop goes on with the next option. A repeated option
        // overwrites its earlier value; only --allow-origin collects them.
        const std::string& value = args[++i];
        if (number) {
            const std::optional<long long> parsed = Whole(value, number->low, number->high);
            if (!parsed) {
                error = name + " needs a number from " + std::to_string(number->low) + " to " +
                        std::to_string(number->high) + ", not " + value;
                return std::nullopt;
            }
            SetNumber(options, name, *parsed);
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else if (name == "--database") {
            options.database = value;
        } else if (name == "--game-info") {
            options.gameInfoFile = value;
        } else if (name == "--xor-key-file") {
            options.xorKeyFile = value;
        } else if (name == "--region-file") {
            options.regionFile = value;
        } else if (name == "--allow-origin") {
            origins.push_back(value);
        } else {
            options.scoreAddendFile = value;
        }
    }
    // Given origins replace the default policy as a whole instead of extending it.
    if (!origins.empty()) {
        std::optional<OriginPolicy> policy = OriginPolicy::FromList(origins, error);
        if (!policy) return std::nullopt;
        options.origins = std::move(*policy);
    }
    // Names only the first missing option. The test below looks at error itself, so the caller
    // must pass it in empty: text left from an earlier call would make a valid command line fail.
    if (options.port < 0) error = "--port is missing";
    else if (options.dataDir.empty()) error = "--data-dir is missing";
    else if (options.gameInfoFile.empty()) error = "--game-info is missing";
    else if (options.xorKeyFile.empty()) error = "--xor-key-file is missing";
    if (!error.empty()) return std::nullopt;
    return options;
}

// The defaults quoted here are plain text, not read from ServiceOptions or FrontLimits, so a
// change there has to be repeated here.
std::string ServiceCommandLine::Usage() {
    return "usage: deadhall-service --port N --data-dir DIR --game-info FILE [--xor-key-file FILE]\n"
           "                        [--region-file FILE] [--score-addend-file FILE] [--database WHERE]\n"
           "                        [--admin-routes] [--workers N] [--allow-origin ORIGIN]...\n"
           "                        [--max-connections N] [--idle-timeout-ms MS] [--header-timeout-ms MS]\n"
           "                        [--body-timeout-ms MS] [--max-body-bytes N] [--help]\n"
           "The game's service on 127.0.0.1:N (0 picks a free port): switch configuration,\n"
           "region, user-region reports, heartbeat, highscores, version check and GET /health.\n"
           "Data is kept in DIR/service.sqlite unless --database names another place:\n"
           "  --database postgresql://USER@HOST:PORT/DB  a PostgreSQL server, which several\n"
           "                       services (and workers) share; --database FILE  another SQLite\n"
           "                       file. The schema is created or migrated on start.\n"
           "One line per request goes to stderr:\n"
           "method, path, status, milliseconds. SIGTERM or SIGINT stops it once the answers\n"
           "being worked on are written.\n"
           "  --workers N          N processes, each listening on the port (SO_REUSEPORT);\n"
           "                       the kernel spreads the connections among them (default 1)\n"
           "  --allow-origin O     a web origin whose pages may call the service, such as\n"
           "                       http://example.org:8080 or http://127.0.0.1:* (any port);\n"
           "                       repeatable; default: the loopback origins on any port\n"
           "  --max-connections N  open connections at most; at the cap the oldest idle one\n"
           "                       is closed for a new one (default 16384)\n"
           "  --idle-timeout-ms    a kept-alive connection's wait for its next request (30000)\n"
           "  --header-timeout-ms  from a request's first byte to the end of its head (5000)\n"
           "  --body-timeout-ms    for the body, and for writing the answer (10000)\n"
           "  --max-body-bytes N   larger bodies are answered 413 (default 1048576)\n"
           "  --admin-routes       also serve POST/DELETE /admin/fault (fault injection) and\n"
           "                       POST /admin/version (publishing a version the game offers);\n"
           "                       for tests and local scripts, never for a shared machine.\n";
}

}  // namespace dh::service
