#pragma once

#include <httplib.h>

#include <atomic>
#include <string>

#include "tools/service/FaultInjector.h"
#include "tools/service/HighscoreBoard.h"
#include "tools/service/ServiceStore.h"
#include "tools/service/XorScrambler.h"

namespace dh::service {

// The texts the service answers with, as read from its files. "${SERVICE}" in them
// stands for the service's own base address ("http://127.0.0.1:PORT/"), known only
// once bound; "${CLIENT_IP}" in the region answer for the caller's address.
struct DevServiceContent {
    std::string gameInfo;
    std::string region;
};

// The publisher's switch, region and heartbeat services and the game's highscore and
// version services, for local development. The admin routes (fault injection for tests,
// publishing a version) are served only when asked for.
class DevService {
public:
    // Connections served at once, accepted ones that may wait for a worker, and the
    // listen backlog behind them.
    static constexpr std::size_t Workers = 64;
    static constexpr std::size_t MaxWaiting = 256;
    static constexpr int ListenBacklog = 1024;

    DevService(ServiceStore& database, XorScrambler scrambler, DevServiceContent content, int scoreCheckAddend,
               bool adminRoutes);

    // Binds 127.0.0.1:port (0 picks one) and prepares the answers; the bound port, or
    // -1 with the reason in error.
    int Bind(int port, std::string& error);
    // Answers requests until Stop(); false when the server loop failed.
    bool Serve();
    // Safe from any thread; cuts injected delays short.
    void Stop();

private:
    using Handler = httplib::Server::Handler;
    // Applies the route's armed fault around the real handler.
    Handler Guarded(const std::string& route, Handler handler);
    // Refuses a request whose fields are not valid UTF-8 before the handler sees it.
    static Handler TextChecked(Handler handler);
    void AddRoutes(bool adminRoutes);

    void AnswerConfiguration(const httplib::Request& request, httplib::Response& response) const;
    void AnswerRegion(const httplib::Request& request, httplib::Response& response) const;
    void AnswerReport(const httplib::Request& request, httplib::Response& response);
    void AnswerHeartbeat(const httplib::Request& request, httplib::Response& response);
    void AnswerHighscores(const httplib::Request& request, httplib::Response& response);
    void AnswerVersion(const httplib::Request& request, httplib::Response& response);
    void ArmFault(const httplib::Request& request, httplib::Response& response);
    void SetVersion(const httplib::Request& request, httplib::Response& response);

    ServiceStore& database;
    XorScrambler scrambler;
    DevServiceContent content;
    HighscoreBoard highscores;
    std::string baseUrl;
    std::string scrambledGameInfo;
    httplib::Server server;
    std::atomic<int> listenSocket = -1;
    std::atomic<bool> stopping = false;
    FaultInjector faults;
};

}  // namespace dh::service
