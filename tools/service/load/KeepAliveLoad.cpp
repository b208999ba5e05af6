// Drives kept-alive requests at the service as fast as it answers them, for load.py:
// each thread keeps its share of the connections busy, one request in flight on each,
// for a fixed time, then prints the answers counted and the rate.
//
// usage: deadhall-service-keepalive-load PORT CONNECTIONS THREADS SECONDS REQUEST-FILE

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Connection {
    int fd = -1;
    std::string received;
};

int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    const int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    return fd;
}

// The length of the first whole answer in text, or 0 while it is incomplete; sets status.
std::size_t AnswerLength(const std::string& text, int& status) {
    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == std::string::npos) return 0;
    std::size_t length = 0;
    for (std::size_t at = text.find("\r\n"); at < headEnd; at = text.find("\r\n", at + 2)) {
        if (strncasecmp(text.c_str() + at + 2, "Content-Length:", 15) == 0)
            length = std::strtoul(text.c_str() + at + 17, nullptr, 10);
    }
    if (text.size() < headEnd + 4 + length) return 0;
    status = std::atoi(text.c_str() + 9);
    return headEnd + 4 + length;
}

struct Tally {
    long answered = 0, failed = 0;
};

Tally Drive(int port, int connections, const std::string& request, Clock::time_point end) {
    Tally tally;
    const int poll = epoll_create1(0);
    std::vector<Connection> open(static_cast<std::size_t>(connections));
    for (std::size_t i = 0; i < open.size(); ++i) {
        open[i].fd = Connect(port);
        if (open[i].fd < 0) continue;
        epoll_event event{EPOLLIN, {.u64 = i}};
        epoll_ctl(poll, EPOLL_CTL_ADD, open[i].fd, &event);
        if (::send(open[i].fd, request.data(), request.size(), MSG_NOSIGNAL) < 0) ++tally.failed;
    }
    std::vector<epoll_event> events(256);
    char chunk[65536];
    while (Clock::now() < end) {
        const int ready = epoll_wait(poll, events.data(), static_cast<int>(events.size()), 50);
        for (int e = 0; e < ready; ++e) {
            Connection& connection = open[events[static_cast<std::size_t>(e)].data.u64];
            const ssize_t got = ::recv(connection.fd, chunk, sizeof chunk, 0);
            if (got <= 0) {
                // The service closed it: count it and open another in its place.
                ++tally.failed;
                ::close(connection.fd);
                connection.received.clear();
                connection.fd = Connect(port);
                if (connection.fd < 0) continue;
                epoll_event event{EPOLLIN, {.u64 = events[static_cast<std::size_t>(e)].data.u64}};
                epoll_ctl(poll, EPOLL_CTL_ADD, connection.fd, &event);
                ::send(connection.fd, request.data(), request.size(), MSG_NOSIGNAL);
                continue;
            }
            connection.received.append(chunk, static_cast<std::size_t>(got));
            int status = 0;
            for (std::size_t used; (used = AnswerLength(connection.received, status)) > 0;) {
                connection.received.erase(0, used);
                if (status == 200) ++tally.answered;
                else ++tally.failed;
                ::send(connection.fd, request.data(), request.size(), MSG_NOSIGNAL);
            }
        }
    }
    for (const Connection& connection : open)
        if (connection.fd >= 0) ::close(connection.fd);
    ::close(poll);
    return tally;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s PORT CONNECTIONS THREADS SECONDS REQUEST-FILE\n", argv[0]);
        return 2;
    }
    const int port = std::atoi(argv[1]), connections = std::atoi(argv[2]), threads = std::atoi(argv[3]);
    const double seconds = std::atof(argv[4]);
    std::ifstream file(argv[5], std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const std::string request = text.str();
    if (port <= 0 || connections < threads || threads < 1 || seconds <= 0 || request.empty()) {
        std::fprintf(stderr, "%s: bad arguments\n", argv[0]);
        return 2;
    }
    const auto began = Clock::now();
    const auto end = began + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<Tally> tallies(static_cast<std::size_t>(threads));
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t)
        running.emplace_back([&, t] {
            tallies[static_cast<std::size_t>(t)] = Drive(
                port, connections / threads + (t < connections % threads ? 1 : 0), request, end);
        });
    for (std::thread& thread : running) thread.join();
    Tally total;
    for (const Tally& tally : tallies) {
        total.answered += tally.answered;
        total.failed += tally.failed;
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - began).count();
    std::printf("answered %ld failed %ld in %.2f s: %.0f requests/s\n", total.answered, total.failed, elapsed,
                static_cast<double>(total.answered) / elapsed);
    return 0;
}
