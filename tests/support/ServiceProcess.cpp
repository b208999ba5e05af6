/*
 * Starts the service binary as a child process and collects its output and exit code. Start keeps
 * the child running: it reads the pipe until the service prints its port, and Stop later ends the
 * child. Run is for commands that finish by themselves and gathers both streams. Both go through
 * Spawn, read with ReadSome and end in Reap, and a deadline bounds the waiting.
 */
#include "tests/support/ServiceProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace dh::service {
namespace {

using Clock = std::chrono::steady_clock;

// Starts the binary with its stdout on a pipe and its stderr on a pipe or in a file.
// The child is told to end with the test process, so a crashed test leaves no server.
pid_t Spawn(const std::vector<std::string>& args, int& outFd, int* errFd, const std::string& errFile = "") {
    int out[2] = {-1, -1}, err[2] = {-1, -1};
    // O_CLOEXEC closes the pipe's own descriptors when the child executes the binary; the copies
    // made by dup2 do not carry the flag and stay open.
    if (pipe2(out, O_CLOEXEC) != 0) return -1;
    if (errFd && pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return -1;
    }
    // Everything the child needs is prepared here: after fork only async-signal-safe calls.
    std::vector<std::string> all = {DEADHALL_SERVICE_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of all, which must not change from here on.
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died between fork and prctl, and then the signal would never come.
        if (getppid() != parent) _exit(127);
        dup2(out[1], STDOUT_FILENO);
        if (errFd) dup2(err[1], STDERR_FILENO);
        if (!errFile.empty()) {
            const int log = open(errFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (log >= 0) dup2(log, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails.
        _exit(127);
    }
    // While the parent held a write end, reading would never meet the end of the stream.
    close(out[1]);
    outFd = out[0];
    if (errFd) {
        close(err[1]);
        *errFd = err[0];
    }
    if (child < 0) {
        close(outFd);
        if (errFd) close(*errFd);
    }
    return child;
}

// Appends whatever the descriptor has within the time left; false once it is closed.
bool ReadSome(int fd, std::string& into, int timeoutMs) {
    pollfd waiting{fd, POLLIN, 0};
    // Running out of time is not the end of the stream, so the caller may try again.
    if (poll(&waiting, 1, timeoutMs) <= 0) return true;
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof(buffer));
    if (n <= 0) return false;
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
}

// Never negative, because poll takes a negative timeout as waiting without limit.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for the child's end; -1 after killing it when the limit passes.
int Reap(pid_t child, Clock::time_point deadline) {
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(child, SIGKILL);
            // Collects the killed child so that it does not stay behind as a zombie.
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by a signal has no exit code and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ServiceProcess::~ServiceProcess() { Stop(); }

bool ServiceProcess::Start(const std::vector<std::string>& args, const std::string& logFile,
                           std::chrono::milliseconds limit) {
    pid = Spawn(args, outFd, nullptr, logFile);
    if (pid < 0) {
        failure = "could not start " DEADHALL_SERVICE_BINARY;
        return false;
    }
    const auto deadline = Clock::now() + limit;
    const std::string ready = "listening on 127.0.0.1:";
    std::string out;
    while (Clock::now() < deadline) {
        const bool open = ReadSome(outFd, out, MillisecondsLeft(deadline));
        const std::size_t at = out.find(ready);
        // The port counts only once its line is complete: a read may end after 80 when the number
        // is 8080.
        const std::size_t end = at == std::string::npos ? at : out.find('\n', at);
        if (end != std::string::npos) {
            port = std::stoi(out.substr(at + ready.size(), end - at - ready.size()));
            return true;
        }
        // The service closed its output without reporting a port, so waiting longer is pointless.
        if (!open) break;
    }
    // Ends the child before the log is read, so that its last messages are in it.
    Stop();
    std::ifstream log(logFile);
    std::ostringstream logText;
    logText << log.rdbuf();
    failure = "the service did not report its port; it printed: " + out + logText.str();
    return false;
}

int ServiceProcess::Stop(std::chrono::milliseconds limit) {
    int code = -1;
    // Guards kill, which would signal every process it may reach if given -1. A second Stop
    // therefore does nothing and returns -1.
    if (pid > 0) {
        kill(pid, SIGTERM);
        code = Reap(pid, Clock::now() + limit);
        pid = -1;
    }
    if (outFd >= 0) close(outFd);
    outFd = -1;
    return code;
}

ProcessResult ServiceProcess::Run(const std::vector<std::string>& args, std::chrono::milliseconds limit) {
    ProcessResult result;
    int outFd = -1, errFd = -1;
    const pid_t child = Spawn(args, outFd, &errFd);
    if (child < 0) return result;
    const auto deadline = Clock::now() + limit;
    bool outOpen = true, errOpen = true;
    // Takes turns with short waits, so that neither pipe fills up and blocks the child while the
    // other is being read.
    while ((outOpen || errOpen) && Clock::now() < deadline) {
        if (outOpen) outOpen = ReadSome(outFd, result.out, 10);
        if (errOpen) errOpen = ReadSome(errFd, result.err, 10);
    }
    close(outFd);
    close(errFd);
    // Shares the deadline with the reading, so a child that is still running after it is killed
    // and gives -1.
    result.exitCode = Reap(child, deadline);
    return result;
}

}  // namespace dh::service
