#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "tools/service/front/HttpMessage.h"
#include "tools/service/front/OriginPolicy.h"

namespace dh::service {

// What one connection may take of the service before it is cut off.
struct FrontLimits {
    std::chrono::milliseconds idleTimeout{30000};   // a kept-alive connection waiting for its next request
    std::chrono::milliseconds headerTimeout{5000};  // from a request's first byte to the end of its head
    std::chrono::milliseconds bodyTimeout{10000};   // for the body, and again for writing the answer
    std::chrono::milliseconds drainTimeout{10000};  // how long a stop waits for answers in flight
    std::size_t maxConnections = 16384;
    std::size_t maxHeaderBytes = 16384;
    std::size_t maxBodyBytes = 1 << 20;
};

class HttpConnection;

// The HTTP/1.1 server on one event loop: no thread waits on a socket, so idle and
// trickling clients cost memory, not workers. At the connection cap the oldest idle
// connection makes room for a new one. Everything here runs on the loop's thread.
class HttpFront {
public:
    using Reply = std::function<void(HttpResponse)>;
    // Answers a request by calling the reply once, from any thread.
    using Responder = std::function<void(HttpRequest, Reply)>;

    HttpFront(boost::asio::io_context& loop, FrontLimits limits, OriginPolicy origins, Responder responder);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // Serves the connections of a listening socket, which it takes over.
    bool Listen(int listeningSocket, std::string& error);
    // Stops accepting and closes the connections that wait for a request; answers in
    // flight are still written (for up to drainTimeout), then the loop runs out of work.
    void Stop();

    // For the connections.
    const FrontLimits& Limits() const { return limits; }
    const OriginPolicy& Origins() const { return origins; }
    const Responder& Respond() const { return responder; }
    bool Stopping() const { return stopping; }
    boost::asio::io_context& Loop() { return loop; }
    void BecameIdle(HttpConnection& connection);
    void BecameBusy(HttpConnection& connection);
    void Closed(HttpConnection& connection);

private:
    void Accept();
    void Admit(boost::asio::ip::tcp::socket socket);
    // Ends the waits of the connections whose deadline has passed, and comes again.
    void Sweep();

    boost::asio::io_context& loop;
    FrontLimits limits;
    OriginPolicy origins;
    Responder responder;
    boost::asio::ip::tcp::acceptor acceptor;
    boost::asio::steady_timer retry;  // accepting again after running out of descriptors
    boost::asio::steady_timer drain;
    boost::asio::steady_timer sweep;
    std::chrono::milliseconds sweepPeriod;
    std::list<std::shared_ptr<HttpConnection>> open;
    std::list<HttpConnection*> idle;  // oldest first
    bool stopping = false;
};

}  // namespace dh::service
