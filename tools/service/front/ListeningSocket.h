#pragma once

#include <string>

namespace dh::service {

// A TCP socket on 127.0.0.1 for the front to accept on.
class ListeningSocket {
public:
    static constexpr int Backlog = 4096;

    // Binds 127.0.0.1:port (0 picks one). A shared port lets other sockets of this user
    // bind it too (SO_REUSEPORT), and the kernel spreads new connections among those
    // that listen; without listen the socket only holds the port. The descriptor, or -1
    // with the reason in error.
    static int Open(int port, bool sharedPort, bool listen, std::string& error);
    static int PortOf(int socket);
};

}  // namespace dh::service
