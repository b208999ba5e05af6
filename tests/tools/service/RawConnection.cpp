/*
 * A bare TCP client on the loopback address that sends exact bytes and cuts what it receives into
 * whole HTTP answers. Bytes beyond one answer stay in pending, which ReadAnswer and ClosedWithin
 * share, so answers that arrive together come out one by one. A failed connect leaves fd at -1,
 * and the methods check for that.
 */
#include "RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>
#include <cstdlib>

namespace dh::service {
namespace {

using Clock = std::chrono::steady_clock;

// The length of the first whole answer in text, or 0 while it is incomplete.
std::size_t WholeAnswer(const std::string& text) {
    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == std::string::npos) return 0;
    std::size_t length = 0;
    // Starts at the CRLF after the status line. A header name begins 2 characters after its CRLF
    // and "Content-Length:" is 15 long, so the value is at 17. Without that header, the answer is
    // taken to end with its head.
    for (std::size_t at = text.find("\r\n"); at < headEnd; at = text.find("\r\n", at + 2))
        if (strncasecmp(text.c_str() + at + 2, "Content-Length:", 15) == 0)
            length = std::strtoul(text.c_str() + at + 17, nullptr, 10);
    return text.size() >= headEnd + 4 + length ? headEnd + 4 + length : 0;
}

}  // namespace

RawConnection::RawConnection(int port) {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        fd = -1;
    }
}

RawConnection::~RawConnection() {
    if (fd >= 0) ::close(fd);
}

bool RawConnection::Send(const std::string& bytes) {
    // Without MSG_NOSIGNAL, sending to a connection the service has closed could end the test
    // program with SIGPIPE. A partial send counts as a failure.
    return fd >= 0 && ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string RawConnection::ReadAnswer(std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    for (;;) {
        if (const std::size_t length = WholeAnswer(pending)) {
            std::string answer = pending.substr(0, length);
            pending.erase(0, length);
            return answer;
        }
        // Computed anew each time round, so an answer that trickles in cannot stretch the wait
        // beyond the limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        pollfd wait{fd, POLLIN, 0};
        if (fd < 0 || left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) <= 0) return {};
        char chunk[4096];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0) return {};
        pending.append(chunk, static_cast<std::size_t>(got));
    }
}

bool RawConnection::ClosedWithin(std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        pollfd wait{fd, POLLIN, 0};
        if (fd < 0) return true;
        if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) <= 0) return false;
        char chunk[4096];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        // 0 is an orderly close and a negative value an error such as a reset; both count as
        // closed.
        if (got <= 0) return true;
        pending.append(chunk, static_cast<std::size_t>(got));
    }
}

// The status follows the 9 characters of "HTTP/1.1 ". Other text, including the empty one
// ReadAnswer gives on a timeout, yields 0.
int StatusOf(const std::string& answer) { return answer.starts_with("HTTP/1.1 ") ? std::atoi(answer.c_str() + 9) : 0; }

}  // namespace dh::service
