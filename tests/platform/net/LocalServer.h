#pragma once

#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace dh {

// A real HTTP (or HTTPS) server on 127.0.0.1 and a free port, answering from its own
// thread while the test drives the client from the main thread.
class LocalServer {
public:
    LocalServer();
    // Serves TLS with the given certificate and key (both are only borrowed).
    LocalServer(X509* certificate, EVP_PKEY* key);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Register routes before Start().
    httplib::Server& Routes() { return *server; }
    void Start();

    int Port() const { return port; }
    std::string Url(std::string_view path) const;

    // For handlers that must never answer: blocks until the server shuts down.
    void HoldUntilShutdown();

private:
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
};

// A port that nothing listens on, for refused connections.
int UnusedPort();

}  // namespace dh
