#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <chrono>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "tools/service/front/HttpMessage.h"

namespace dh::service {

class HttpFront;

// One client's socket: reads requests one after another (kept alive), each within its
// deadlines, hands each to the front's responder and writes the answer.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    using Clock = std::chrono::steady_clock;

    HttpConnection(HttpFront& front, boost::asio::ip::tcp::socket socket);

    void Start();
    // Closes the socket now; what it waited for ends with it.
    void Close();
    // Cuts short what the connection waits for when its deadline has passed. The front
    // calls it for every connection a few times within the shortest deadline, which costs
    // less than a timer set and cancelled on each read and write.
    void Expire(Clock::time_point now);
    // A request is being answered: a stop lets it finish.
    bool Answering() const { return state == State::Answering; }

    // The front's bookkeeping of where this connection is in its lists.
    std::list<std::shared_ptr<HttpConnection>>::iterator openEntry;
    std::list<HttpConnection*>::iterator idleEntry;
    bool listedIdle = false;

private:
    enum class State { Idle, Head, Body, Answering, Lingering, Closed };
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    void WaitForRequest();
    void Read();
    void Received(std::size_t bytes);
    // Parses what was read; true when a whole request is ready.
    bool Parse();
    // Keeps the method and path for the log.
    void NoteRequestLine();
    void Dispatch();
    void Answer(const HttpResponse& response);
    // Answers without a route (bad requests, limits, time-outs) and closes.
    void Refuse(int status);
    void Write(std::string bytes);
    // After a last answer: lets the client's unread bytes drain, then closes.
    void Linger();
    void Discard();
    void Arm(std::chrono::milliseconds deadline);
    void Log(int status) const;

    HttpFront& front;
    boost::asio::ip::tcp::socket socket;
    boost::beast::flat_buffer buffer;
    std::optional<Parser> parser;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> inFlight;
    State state = State::Idle;
    bool timedOut = false;
    Clock::time_point deadlineAt = Clock::time_point::max();
    bool keepAlive = false;
    bool headOnly = false;
    std::string remoteAddr;
    std::string origin;
    std::string method, path;
    Clock::time_point began;
};

}  // namespace dh::service
