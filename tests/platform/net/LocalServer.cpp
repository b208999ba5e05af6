#include "LocalServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace dh {

LocalServer::LocalServer() : server(std::make_unique<httplib::Server>()) {}

LocalServer::LocalServer(X509* certificate, EVP_PKEY* key)
    : server(std::make_unique<httplib::SSLServer>(certificate, key)) {}

LocalServer::~LocalServer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    released.notify_all();
    server->stop();
    if (thread.joinable()) thread.join();
}

void LocalServer::Start() {
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("test server could not bind 127.0.0.1");
    // The socket already listens, so connections made before the loop runs just queue.
    thread = std::thread([this] { server->listen_after_bind(); });
    // stop() is ignored until the loop runs; a test that ends at once would otherwise leave
    // the loop waiting in accept() and the destructor joining it forever.
    while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LocalServer::Url(std::string_view path) const {
    const char* scheme = dynamic_cast<const httplib::SSLServer*>(server.get()) ? "https" : "http";
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + std::string(path);
}

void LocalServer::HoldUntilShutdown() {
    std::unique_lock lock(mutex);
    released.wait(lock, [this] { return stopping; });
}

int UnusedPort() {
    // Bind to port 0, read what the system picked, and close again: for the short
    // life of a test nobody else takes it.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0) ::close(fd);
        throw std::runtime_error("no free port on 127.0.0.1");
    }
    ::close(fd);
    return ntohs(address.sin_port);
}

}  // namespace dh
