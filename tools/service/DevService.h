#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include <memory>
#include <set>
#include <string>

#include "tools/service/FaultInjector.h"
#include "tools/service/HighscoreBoard.h"
#include "tools/service/ListCache.h"
#include "tools/service/ServiceStore.h"
#include "tools/service/XorScrambler.h"
#include "tools/service/front/HttpFront.h"

namespace dh::service {

// The texts the service answers with, as read from its files. "${SERVICE}" in them
// stands for the service's own base address ("http://127.0.0.1:PORT/"), known only
// once bound; "${CLIENT_IP}" in the region answer for the caller's address.
struct DevServiceContent {
    std::string gameInfo;
    std::string region;
};

// The publisher's switch, region and heartbeat services and the game's highscore and
// version services, and a health check for a load balancer. The admin routes (fault
// injection for tests, publishing a version) are served only when asked for. Requests
// arrive on the event loop; whatever touches the store runs on a small pool beside it.
class DevService {
public:
    static constexpr std::size_t StoreThreads = 4;

    DevService(ServiceStore& database, XorScrambler scrambler, DevServiceContent content, int scoreCheckAddend,
               bool adminRoutes, boost::asio::io_context& loop);
    ~DevService();
    DevService(const DevService&) = delete;
    DevService& operator=(const DevService&) = delete;

    // Fills in the service's own address; false with the reason in error.
    bool Prepare(const std::string& baseUrl, std::string& error);
    // Loop thread only. The reply may come from a pool thread.
    void Handle(HttpRequest request, HttpFront::Reply reply);
    // Loop thread only: delayed answers end now, as 503.
    void Stop();

    struct Route;

private:
    static const Route Routes[];

    void Run(const Route& route, std::shared_ptr<const HttpRequest> request, Fault fault, HttpFront::Reply reply);
    HttpResponse Respond(const Route& route, const HttpRequest& request, const Fault& fault);

    HttpResponse AnswerConfiguration(const HttpRequest& request);
    HttpResponse AnswerRegion(const HttpRequest& request);
    HttpResponse AnswerReport(const HttpRequest& request);
    HttpResponse AnswerHeartbeat(const HttpRequest& request);
    HttpResponse AnswerHighscores(const HttpRequest& request);
    HttpResponse AnswerVersion(const HttpRequest& request);
    HttpResponse AnswerHealth(const HttpRequest& request);
    HttpResponse ArmFault(const HttpRequest& request);
    HttpResponse DisarmFaults(const HttpRequest& request);
    HttpResponse SetVersion(const HttpRequest& request);

    ServiceStore& database;
    XorScrambler scrambler;
    DevServiceContent content;
    HighscoreBoard highscores;
    bool adminRoutes;
    boost::asio::io_context& loop;
    boost::asio::thread_pool storeWork{StoreThreads};
    std::string scrambledGameInfo;
    FaultInjector faults;
    ListCache lists;
    std::set<std::shared_ptr<boost::asio::steady_timer>> delays;
    bool stopping = false;
};

}  // namespace dh::service
