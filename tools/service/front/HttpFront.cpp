#include "tools/service/front/HttpFront.h"

#include <sys/socket.h>

#include <algorithm>

#include "tools/service/front/HttpConnection.h"

namespace dh::service {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;

constexpr std::chrono::milliseconds AcceptRetry{50};
constexpr std::chrono::milliseconds MinSweep{5}, MaxSweep{250};

}  // namespace

HttpFront::HttpFront(asio::io_context& eventLoop, FrontLimits frontLimits, OriginPolicy allowed, Responder respond)
    : loop(eventLoop),
      limits(frontLimits),
      origins(std::move(allowed)),
      responder(std::move(respond)),
      acceptor(eventLoop),
      retry(eventLoop),
      drain(eventLoop),
      sweep(eventLoop),
      // A deadline is kept to within a quarter of the shortest one.
      sweepPeriod(std::clamp(std::min({limits.idleTimeout, limits.headerTimeout, limits.bodyTimeout}) / 4, MinSweep,
                             MaxSweep)) {}

HttpFront::~HttpFront() {
    // Connections still open hold no reference to a front that is gone.
    while (!open.empty()) {
        const std::shared_ptr<HttpConnection> connection = open.front();
        connection->Close();
    }
}

bool HttpFront::Listen(int listeningSocket, std::string& error) {
    error_code failure;
    acceptor.assign(asio::ip::tcp::v4(), listeningSocket, failure);
    if (failure) {
        error = "cannot serve the listening socket: " + failure.message();
        return false;
    }
    Accept();
    Sweep();
    return true;
}

void HttpFront::Sweep() {
    const auto now = HttpConnection::Clock::now();
    for (auto it = open.begin(); it != open.end();) {
        // Expiring never closes, so the list stays as it is; the copy keeps it alive anyway.
        const std::shared_ptr<HttpConnection> connection = *it++;
        connection->Expire(now);
    }
    if (stopping && open.empty()) return;
    sweep.expires_after(sweepPeriod);
    sweep.async_wait([this](error_code cancelled) {
        if (!cancelled) Sweep();
    });
}

void HttpFront::Accept() {
    acceptor.async_accept([this](error_code failure, asio::ip::tcp::socket socket) {
        if (stopping) return;
        if (failure == asio::error::operation_aborted) return;
        if (!failure) {
            Admit(std::move(socket));
            Accept();
            return;
        }
        // Out of descriptors or a client gone before it was accepted: the socket stays
        // in the backlog and is tried again shortly.
        retry.expires_after(AcceptRetry);
        retry.async_wait([this](error_code cancelled) {
            if (!cancelled && !stopping) Accept();
        });
    });
}

void HttpFront::Admit(asio::ip::tcp::socket socket) {
    if (open.size() >= limits.maxConnections) {
        if (idle.empty()) return;  // every connection is busy: the new one is closed unanswered
        const std::shared_ptr<HttpConnection> oldest = *idle.front()->openEntry;
        oldest->Close();
    }
    auto connection = std::make_shared<HttpConnection>(*this, std::move(socket));
    open.push_front(connection);
    connection->openEntry = open.begin();
    connection->Start();
}

void HttpFront::BecameIdle(HttpConnection& connection) {
    if (connection.listedIdle) return;
    if (stopping) {
        asio::post(loop, [self = connection.shared_from_this()] { self->Close(); });
        return;
    }
    idle.push_back(&connection);
    connection.idleEntry = std::prev(idle.end());
    connection.listedIdle = true;
}

void HttpFront::BecameBusy(HttpConnection& connection) {
    if (!connection.listedIdle) return;
    idle.erase(connection.idleEntry);
    connection.listedIdle = false;
}

void HttpFront::Closed(HttpConnection& connection) {
    BecameBusy(connection);
    open.erase(connection.openEntry);
    if (stopping && open.empty()) {
        drain.cancel();
        sweep.cancel();
    }
}

void HttpFront::Stop() {
    if (stopping) return;
    stopping = true;
    error_code ignored;
    acceptor.close(ignored);
    retry.cancel();
    for (auto it = open.begin(); it != open.end();) {
        const std::shared_ptr<HttpConnection> connection = *it++;
        if (!connection->Answering()) connection->Close();
    }
    if (open.empty()) {
        sweep.cancel();
        return;
    }
    drain.expires_after(limits.drainTimeout);
    drain.async_wait([this](error_code cancelled) {
        if (cancelled) return;
        while (!open.empty()) {
            const std::shared_ptr<HttpConnection> connection = open.front();
            connection->Close();
        }
    });
}

}  // namespace dh::service
