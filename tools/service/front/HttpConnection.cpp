#include "tools/service/front/HttpConnection.h"

#include <unistd.h>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/status.hpp>

#include <algorithm>
#include <cstdio>

#include "tools/service/front/HttpFront.h"

namespace dh::service {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;

// How long a refused client may go on sending what it had started before it is cut off,
// so that it can read the refusal instead of a reset.
constexpr std::chrono::milliseconds RefusalLinger{1000};
constexpr std::size_t ReadChunk = 4096;

std::string_view View(boost::beast::string_view text) { return {text.data(), text.size()}; }

bool IsFormBody(std::string_view type) {
    constexpr std::string_view form = "application/x-www-form-urlencoded";
    return type.size() >= form.size() && std::equal(form.begin(), form.end(), type.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
}

// "http://host/path" as well as "/path"; the query stays with the path.
std::string_view PathAndQuery(std::string_view target) {
    const std::size_t scheme = target.find("://");
    if (target.starts_with('/') || scheme == std::string_view::npos) return target;
    const std::size_t slash = target.find('/', scheme + 3);
    return slash == std::string_view::npos ? std::string_view("/") : target.substr(slash);
}

}  // namespace

HttpConnection::HttpConnection(HttpFront& owner, asio::ip::tcp::socket client)
    : front(owner), socket(std::move(client)) {
    error_code ignored;
    const auto peer = socket.remote_endpoint(ignored);
    if (!ignored) remoteAddr = peer.address().to_string();
    // The answer goes out in one write; without this a kept-alive client's next request
    // waits for a delayed acknowledgement.
    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
}

void HttpConnection::Start() { WaitForRequest(); }

void HttpConnection::Close() {
    if (state == State::Closed) return;
    state = State::Closed;
    error_code ignored;
    socket.close(ignored);
    inFlight.reset();
    front.Closed(*this);
}

void HttpConnection::Arm(std::chrono::milliseconds limit) {
    timedOut = false;
    deadlineAt = Clock::now() + limit;
}

void HttpConnection::Expire(Clock::time_point now) {
    if (state == State::Closed || now < deadlineAt) return;
    timedOut = true;
    deadlineAt = Clock::time_point::max();
    error_code ignored;
    socket.cancel(ignored);
}

void HttpConnection::WaitForRequest() {
    const FrontLimits& limits = front.Limits();
    parser.emplace();
    parser->header_limit(static_cast<std::uint32_t>(limits.maxHeaderBytes));
    parser->body_limit(limits.maxBodyBytes);
    parser->eager(true);
    method.clear();
    path.clear();
    if (buffer.size() == 0) {
        state = State::Idle;
        front.BecameIdle(*this);
        Arm(limits.idleTimeout);
        Read();
        return;
    }
    // The next request came with the last one.
    state = State::Head;
    began = Clock::now();
    Arm(limits.headerTimeout);
    Received(0);
}

void HttpConnection::Read() {
    socket.async_read_some(buffer.prepare(ReadChunk), [self = shared_from_this()](error_code failure, std::size_t n) {
        if (self->state == State::Closed) return;
        if (!failure) {
            self->Received(n);
        } else if (self->timedOut && self->state != State::Idle) {
            self->Refuse(408);
        } else {
            self->Close();
        }
    });
}

void HttpConnection::Received(std::size_t bytes) {
    buffer.commit(bytes);
    if (state == State::Idle) {
        front.BecameBusy(*this);
        state = State::Head;
        began = Clock::now();
        Arm(front.Limits().headerTimeout);
    }
    if (Parse()) Dispatch();
    else if (state == State::Head || state == State::Body) Read();
}

bool HttpConnection::Parse() {
    while (buffer.size() > 0 && !parser->is_done()) {
        error_code failure;
        buffer.consume(parser->put(buffer.data(), failure));
        if (failure == http::error::need_more) return false;
        if (failure) {
            // A body over the limit is known from the head, whose request line is then read.
            if (method.empty()) NoteRequestLine();
            Refuse(failure == http::error::body_limit ? 413 : failure == http::error::header_limit ? 431 : 400);
            return false;
        }
        if (state == State::Head && parser->is_header_done()) {
            state = State::Body;
            NoteRequestLine();
            if (parser->is_done()) break;
            Arm(front.Limits().bodyTimeout);
            if (parser->get()[http::field::expect] == "100-continue") {
                static constexpr std::string_view go = "HTTP/1.1 100 Continue\r\n\r\n";
                error_code ignored;
                asio::write(socket, asio::buffer(go), ignored);
            }
        }
    }
    return parser->is_done();
}

void HttpConnection::NoteRequestLine() {
    const auto& head = parser->get();
    method = std::string(View(head.method_string()));
    const std::string_view target = PathAndQuery(View(head.target()));
    path = std::string(target.substr(0, target.find('?')));
}

void HttpConnection::Dispatch() {
    deadlineAt = Clock::time_point::max();
    state = State::Answering;
    inFlight.emplace(front.Loop().get_executor());
    http::request<http::string_body>& message = parser->get();
    origin = std::string(message[http::field::origin]);
    keepAlive = message.keep_alive();
    headOnly = message.method() == http::verb::head;

    HttpRequest request;
    request.method = headOnly ? "GET" : method;
    const std::string_view target = PathAndQuery(View(message.target()));
    const std::size_t question = target.find('?');
    request.path = UrlForm::Decode(target.substr(0, question), false);
    if (question != std::string_view::npos) UrlForm::Parse(target.substr(question + 1), request.params);
    if (IsFormBody(View(message[http::field::content_type]))) UrlForm::Parse(message.body(), request.params);
    request.body = std::move(message.body());
    request.remoteAddr = remoteAddr;

    if (request.method == "OPTIONS" && !origin.empty()) {
        HttpResponse preflight;
        preflight.status = front.Origins().Allows(origin) ? 204 : 403;
        Answer(preflight);
        return;
    }
    const auto executor = socket.get_executor();
    front.Respond()(std::move(request), [self = shared_from_this(), executor](HttpResponse response) {
        asio::post(executor, [self, answer = std::move(response)] { self->Answer(answer); });
    });
}

void HttpConnection::Answer(const HttpResponse& response) {
    inFlight.reset();
    if (state == State::Closed) return;
    keepAlive = keepAlive && !front.Stopping();
    const bool allowed = !origin.empty() && front.Origins().Allows(origin);
    std::string text = "HTTP/1.1 " + std::to_string(response.status) + " " +
                       std::string(http::obsolete_reason(http::int_to_status(static_cast<unsigned>(response.status)))) +
                       "\r\n";
    if (!keepAlive) text += "Connection: close\r\n";
    if (response.status != 204) text += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    if (!response.contentType.empty()) text += "Content-Type: " + response.contentType + "\r\n";
    if (keepAlive)
        text += "Keep-Alive: timeout=" +
                std::to_string(std::chrono::duration_cast<std::chrono::seconds>(front.Limits().idleTimeout).count()) +
                "\r\n";
    if (allowed) text += "Access-Control-Allow-Origin: " + origin + "\r\n";
    if (allowed && method == "OPTIONS")
        text +=
            "Access-Control-Allow-Methods: GET, POST, DELETE\r\n"
            "Access-Control-Allow-Headers: Content-Type\r\n"
            "Access-Control-Max-Age: 600\r\n";
    if (!origin.empty()) text += "Vary: Origin\r\n";
    text += "\r\n";
    if (!headOnly) text += response.body;
    Log(response.status);
    Write(std::move(text));
}

void HttpConnection::Refuse(int status) {
    if (state == State::Idle) front.BecameBusy(*this);
    state = State::Answering;
    keepAlive = false;
    headOnly = false;
    HttpResponse refusal;
    refusal.status = status;
    Answer(refusal);
}

void HttpConnection::Write(std::string bytes) {
    Arm(front.Limits().bodyTimeout);
    auto text = std::make_shared<std::string>(std::move(bytes));
    asio::async_write(socket, asio::buffer(*text), [self = shared_from_this(), text](error_code failure, std::size_t) {
        if (self->state == State::Closed) return;
        if (failure) {
            self->Close();
        } else if (self->keepAlive) {
            self->WaitForRequest();
        } else {
            self->Linger();
        }
    });
}

void HttpConnection::Linger() {
    // Closing with unread bytes resets the connection, and the client may lose the answer.
    state = State::Lingering;
    error_code ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    Arm(RefusalLinger);
    Discard();
}

void HttpConnection::Discard() {
    buffer.consume(buffer.size());
    socket.async_read_some(buffer.prepare(ReadChunk), [self = shared_from_this()](error_code failure, std::size_t) {
        if (self->state == State::Closed) return;
        if (failure) self->Close();
        else self->Discard();
    });
}

void HttpConnection::Log(int status) const {
    // Never the query or the body: they carry the players' check values and texts.
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    char line[512];
    const int length = std::snprintf(line, sizeof line, "%s %.300s %d %.1fms\n", method.empty() ? "-" : method.c_str(),
                                     path.empty() ? "-" : path.c_str(), status, ms);
    if (length <= 0) return;
    // One write per line, so that the lines of several processes do not interleave.
    const ssize_t written = ::write(2, line, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof line - 1));
    static_cast<void>(written);
}

}  // namespace dh::service
