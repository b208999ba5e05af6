#include "tools/service/ServiceCommandLine.h"

#include <charconv>

namespace dh::service {

std::optional<ServiceOptions> ServiceCommandLine::Parse(const std::vector<std::string>& args,
                                                        const ServiceOptions& defaults, std::string& error) {
    ServiceOptions options = defaults;
    options.port = -1;
    options.dataDir.clear();
    options.gameInfoFile.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
            return options;
        }
        if (name == "--admin-routes") {
            options.adminRoutes = true;
            continue;
        }
        const bool takesValue = name == "--port" || name == "--data-dir" || name == "--database" ||
                                name == "--game-info" || name == "--xor-key-file" || name == "--region-file" ||
                                name == "--score-addend-file";
        if (!takesValue) {
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (name == "--port") {
            int port = -1;
            const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (failure != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
                error = "--port needs a number from 0 to 65535, not " + value;
                return std::nullopt;
            }
            options.port = port;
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
        } else {
            options.scoreAddendFile = value;
        }
    }
    if (options.port < 0) error = "--port is missing";
    else if (options.dataDir.empty()) error = "--data-dir is missing";
    else if (options.gameInfoFile.empty()) error = "--game-info is missing";
    else if (options.xorKeyFile.empty()) error = "--xor-key-file is missing";
    if (!error.empty()) return std::nullopt;
    return options;
}

std::string ServiceCommandLine::Usage() {
    return "usage: deadhall-service --port N --data-dir DIR --game-info FILE [--xor-key-file FILE]\n"
           "                        [--region-file FILE] [--score-addend-file FILE] [--database WHERE]\n"
           "                        [--admin-routes] [--help]\n"
           "Local development service on 127.0.0.1:N (0 picks a free port): switch configuration,\n"
           "region, user-region reports, heartbeat, highscores and version check.\n"
           "Data is kept in DIR/service.sqlite unless --database names another place:\n"
           "  --database postgresql://USER@HOST:PORT/DB  a PostgreSQL server, which several\n"
           "                  services may share; --database FILE  another SQLite file.\n"
           "                  The schema is created or migrated on start.\n"
           "  --admin-routes  also serve POST/DELETE /admin/fault (fault injection) and\n"
           "                  POST /admin/version (publishing a version the game offers);\n"
           "                  for tests and local scripts, never for a shared machine.\n";
}

}  // namespace dh::service
