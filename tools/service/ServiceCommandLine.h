#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/service/front/HttpFront.h"
#include "tools/service/front/OriginPolicy.h"

namespace dh::service {

struct ServiceOptions {
    int port = -1;  // 0 lets the system pick a free port
    std::filesystem::path dataDir;
    // A postgresql:// address or an SQLite file; empty: DIR/service.sqlite of --data-dir.
    std::string database;
    std::filesystem::path gameInfoFile;
    std::filesystem::path xorKeyFile;
    std::filesystem::path regionFile;
    std::filesystem::path scoreAddendFile;
    bool adminRoutes = false;  // serve the fault-injection and version-publishing routes
    bool help = false;
    int workers = 1;  // processes sharing the port
    FrontLimits limits;
    OriginPolicy origins = OriginPolicy::Loopback();
};

class ServiceCommandLine {
public:
    static constexpr int MaxWorkers = 64;

    // Arguments without the program name. Files not given fall back to the defaults;
    // nullopt with a one-line message in error for anything wrong.
    static std::optional<ServiceOptions> Parse(const std::vector<std::string>& args, const ServiceOptions& defaults,
                                               std::string& error);
    static std::string Usage();
};

}  // namespace dh::service
