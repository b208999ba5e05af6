#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace dh::service {

// What a short run of the service printed, and its exit code (-1 when it had to be killed).
struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The built deadhall-service binary, run as a child process of the test.
class ServiceProcess {
public:
    ServiceProcess() = default;
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    // Starts the service, its stderr going to logFile, and waits for its "listening on"
    // line; false (with what it printed in Failure()) when it exits or stays silent.
    bool Start(const std::vector<std::string>& args, const std::string& logFile,
               std::chrono::milliseconds limit = std::chrono::seconds(10));
    int Port() const { return port; }
    const std::string& Failure() const { return failure; }

    // SIGTERM, then waits; the exit code, or -1 when it had to be killed.
    int Stop(std::chrono::milliseconds limit = std::chrono::seconds(5));

    // Runs the service to its end, for command-line checks.
    static ProcessResult Run(const std::vector<std::string>& args,
                             std::chrono::milliseconds limit = std::chrono::seconds(10));

private:
    pid_t pid = -1;
    int outFd = -1;
    int port = 0;
    std::string failure;
};

}  // namespace dh::service
