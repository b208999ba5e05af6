#include "tools/service/front/ListeningSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace dh::service {

int ListeningSocket::Open(int port, bool sharedPort, bool listen, std::string& error) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = "cannot make a socket";
        return -1;
    }
    const int yes = 1;
    // Without SO_REUSEPORT a second service on a port in use fails to start, as it should.
    bool ready = ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
                 (!sharedPort || ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes) == 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ready = ready && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            (!listen || ::listen(fd, Backlog) == 0);
    if (!ready) {
        ::close(fd);
        error = "cannot listen on 127.0.0.1:" + std::to_string(port);
        return -1;
    }
    return fd;
}

int ListeningSocket::PortOf(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return -1;
    return ntohs(address.sin_port);
}

}  // namespace dh::service
