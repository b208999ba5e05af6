#include "tools/service/DevService.h"

#include <sys/socket.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <utility>

#include "platform/core/Utf16Text.h"
#include "tools/service/ServiceTaskQueue.h"

namespace dh::service {
namespace {

using nlohmann::json;

constexpr std::chrono::milliseconds MaxDelay{120000};
const char* const FaultRoutes[] = {"config", "region", "report", "heartbeat", "highscores", "version"};

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The answer shape of the publisher's service.
std::string ServerRsp(int code, std::string_view msg, std::string_view data = "") {
    return nlohmann::ordered_json{{"code", code}, {"msg", msg}, {"data", data}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Refuse(httplib::Response& response, int status, std::string_view msg) {
    response.status = status;
    response.set_content(ServerRsp(1, msg), "application/json");
}

std::string ErrorPage(int status, std::string_view reason) {
    const std::string title = std::to_string(status) + " " + std::string(reason);
    return "<html><head><title>" + title + "</title></head><body><h1>" + title + "</h1></body></html>";
}

// Dotted versions compare part by part: numerically where both parts are numbers, as
// text otherwise; a missing part counts as 0, so 1.4 and 1.4.0 are the same version.
bool IsNewer(std::string_view candidate, std::string_view current) {
    const auto take = [](std::string_view& rest) {
        const std::string_view part = rest.substr(0, rest.find('.'));
        rest.remove_prefix(std::min(rest.size(), part.size() + 1));
        return part.empty() ? std::string_view("0") : part;
    };
    const auto number = [](std::string_view part, unsigned long long& value) {
        const auto [end, failure] = std::from_chars(part.data(), part.data() + part.size(), value);
        return failure == std::errc() && end == part.data() + part.size();
    };
    while (!candidate.empty() || !current.empty()) {
        const std::string_view a = take(candidate), b = take(current);
        unsigned long long x = 0, y = 0;
        if (number(a, x) && number(b, y)) {
            if (x != y) return x > y;
        } else if (a != b) {
            return a > b;
        }
    }
    return false;
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A report field given as text, or as a number for the ids.
std::optional<std::string> TextField(const json& data, const char* key, bool numberAllowed) {
    auto found = data.find(key);
    if (found == data.end()) return std::nullopt;
    if (found->is_string()) return found->get<std::string>();
    if (numberAllowed && found->is_number_integer()) return found->dump();
    return std::nullopt;
}

}  // namespace

DevService::DevService(ServiceStore& store, XorScrambler keyScrambler, DevServiceContent texts, int scoreCheckAddend,
                       bool adminRoutes)
    : database(store),
      scrambler(std::move(keyScrambler)),
      content(std::move(texts)),
      highscores(store, scoreCheckAddend) {
    AddRoutes(adminRoutes);
}

int DevService::Bind(int port, std::string& error) {
    const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1")
                                : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(port);
        return -1;
    }
    // httplib listens with a backlog of 5; listening again only makes the backlog longer.
    if (::listen(listenSocket, ListenBacklog) != 0) {
        error = "cannot set the listen backlog on 127.0.0.1:" + std::to_string(bound);
        return -1;
    }
    baseUrl = "http://127.0.0.1:" + std::to_string(bound) + "/";
    content.gameInfo = ReplaceAll(content.gameInfo, "${SERVICE}", baseUrl);
    content.region = ReplaceAll(content.region, "${SERVICE}", baseUrl);
    std::optional<std::string> scrambled = scrambler.Apply(content.gameInfo);
    if (!scrambled) {
        // Only a key outside ASCII can turn a UTF-16 unit into a lone surrogate.
        error = "the game info cannot be scrambled with this key into valid UTF-8";
        return -1;
    }
    scrambledGameInfo = std::move(*scrambled);
    return bound;
}

bool DevService::Serve() { return server.listen_after_bind(); }

void DevService::Stop() {
    stopping = true;
    faults.Shutdown();
    server.stop();
}

void DevService::AddRoutes(bool adminRoutes) {
    // httplib's default SO_REUSEPORT would let a second service share the port unnoticed.
    server.set_socket_options([this](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        listenSocket = socket;
    });
    // Each connection holds a worker while it is open, so a client that sends nothing or
    // trickles its request is cut off soon. Without TCP_NODELAY every keep-alive answer
    // (its head and body are written apart) waits for the client's delayed acknowledgement.
    server.set_tcp_nodelay(true);
    server.set_read_timeout(1, 0);
    server.set_write_timeout(1, 0);
    server.set_keep_alive_timeout(1);
    server.set_keep_alive_max_count(1000);
    server.new_task_queue = [this] { return new ServiceTaskQueue(Workers, MaxWaiting, stopping); };
    server.set_payload_max_length(1 << 20);
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        std::fprintf(stderr, "%s %s %d\n", request.method.c_str(), request.path.c_str(), response.status);
    });
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        response.status = 500;
        response.set_content(ErrorPage(500, "Internal Server Error"), "text/html");
    });

    const auto bind = [this](auto method) {
        return [this, method](const httplib::Request& request, httplib::Response& response) {
            (this->*method)(request, response);
        };
    };
    server.Get(R"(/dfs/id=([^/]*))", Guarded("config", bind(&DevService::AnswerConfiguration)));
    server.Get("/region", Guarded("region", bind(&DevService::AnswerRegion)));
    server.Post("/gameOpNormal", Guarded("report", bind(&DevService::AnswerReport)));
    server.Get("/custom/infoEn", Guarded("heartbeat", bind(&DevService::AnswerHeartbeat)));
    server.Post("/highscores", Guarded("highscores", bind(&DevService::AnswerHighscores)));
    server.Post("/version", Guarded("version", bind(&DevService::AnswerVersion)));
    if (!adminRoutes) return;
    server.Post("/admin/fault", bind(&DevService::ArmFault));
    server.Post("/admin/version", TextChecked(bind(&DevService::SetVersion)));
    server.Delete("/admin/fault", [this](const httplib::Request&, httplib::Response& response) {
        faults.Clear();
        response.set_content(ServerRsp(0, "ok"), "application/json");
    });
}

DevService::Handler DevService::TextChecked(Handler handler) {
    return [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        for (const auto& [name, value] : request.params) {
            if (!Utf16Text::TryFromUtf8(name) || !Utf16Text::TryFromUtf8(value)) {
                Refuse(response, 400, "text fields must be valid UTF-8");
                return;
            }
        }
        handler(request, response);
    };
}

DevService::Handler DevService::Guarded(const std::string& route, Handler checked) {
    return [this, route, handler = TextChecked(std::move(checked))](const httplib::Request& request,
                                                                    httplib::Response& response) {
        const Fault fault = faults.Take(route);
        if (fault.mode == FaultMode::Fail) {
            response.status = 500;
            response.set_content(ErrorPage(500, "Internal Server Error"), "text/html");
            return;
        }
        if (fault.mode == FaultMode::Delay && !faults.Wait(fault.delay)) {
            response.status = 503;
            response.set_content(ErrorPage(503, "Service Unavailable"), "text/html");
            return;
        }
        handler(request, response);
        if (fault.mode == FaultMode::Garble) {
            // Cut in half behind a marker: never JSON, yet close enough to the real
            // answer to trip a parser that trusts it.
            const std::string garbled = "#garbled# " + response.body.substr(0, response.body.size() / 2);
            response.set_content(garbled, "text/plain");
        }
    };
}

void DevService::AnswerConfiguration(const httplib::Request& request, httplib::Response& response) const {
    if (request.matches[1].str().empty()) {
        Refuse(response, 404, "no game id");
        return;
    }
    response.set_content(ServerRsp(0, "ok", scrambledGameInfo), "application/json");
}

void DevService::AnswerRegion(const httplib::Request& request, httplib::Response& response) const {
    response.set_content(ReplaceAll(content.region, "${CLIENT_IP}", request.remote_addr), "application/json");
}

void DevService::AnswerReport(const httplib::Request& request, httplib::Response& response) {
    const json body = json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        Refuse(response, 400, "the report is not a JSON object");
        return;
    }
    const auto opCode = body.find("opCode");
    if (opCode == body.end() || !opCode->is_number_integer() || opCode->get<int>() != 1) {
        Refuse(response, 400, "the report needs \"opCode\": 1");
        return;
    }
    const auto data = body.find("data");
    if (data == body.end() || !data->is_object()) {
        Refuse(response, 400, "the report needs a \"data\" object");
        return;
    }
    UserRegionReport report;
    const std::pair<const char*, std::string*> fields[] = {
        {"id", &report.gameId},       {"version", &report.version},   {"ip", &report.ip},
        {"country", &report.country}, {"province", &report.province}, {"city", &report.city},
        {"area", &report.area}};
    for (const auto& [key, target] : fields) {
        const bool isId = std::string_view(key) == "id" || std::string_view(key) == "version";
        std::optional<std::string> value = TextField(*data, key, isId);
        if (!value) {
            Refuse(response, 400, "the report's data needs the text \"" + std::string(key) + "\"");
            return;
        }
        *target = std::move(*value);
    }
    if (!database.AddUserRegion(report, request.remote_addr)) {
        std::fprintf(stderr, "report not stored: %s\n", database.LastError().c_str());
        Refuse(response, 500, "the report could not be stored");
        return;
    }
    response.set_content(ServerRsp(0, "ok"), "application/json");
}

void DevService::AnswerHeartbeat(const httplib::Request& request, httplib::Response& response) {
    if (!request.has_param("info")) {
        Refuse(response, 400, "the heartbeat needs info");
        return;
    }
    if (!database.AddHeartbeat(request.get_param_value("info"), request.remote_addr)) {
        std::fprintf(stderr, "heartbeat not stored: %s\n", database.LastError().c_str());
        Refuse(response, 500, "the heartbeat could not be stored");
        return;
    }
    response.set_content(ServerRsp(0, "ok"), "application/json");
}

void DevService::AnswerHighscores(const httplib::Request& request, httplib::Response& response) {
    const BoardAnswer answer = highscores.Answer(request.params, request.remote_addr);
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType.c_str());
}

void DevService::AnswerVersion(const httplib::Request& request, httplib::Response& response) {
    const std::string game = request.get_param_value("game");
    if (game.empty() || !request.has_param("version")) {
        response.status = 400;
        response.set_content(ErrorPage(400, "Bad Request"), "text/html");
        return;
    }
    // Nothing newer is an empty answer, which the game reads as "nothing to show".
    const std::optional<VersionRecord> latest = database.FindVersion(game);
    std::string body;
    if (latest && IsNewer(latest->version, request.get_param_value("version")))
        body = "version:" + latest->version + ";" + latest->url;
    response.set_content(body, "text/plain; charset=utf-8");
}

void DevService::SetVersion(const httplib::Request& request, httplib::Response& response) {
    const std::string game = request.get_param_value("game");
    const VersionRecord record{request.get_param_value("version"), request.get_param_value("url")};
    // A ";" in the version would move the split point of the game's answer parser.
    if (game.empty() || record.version.empty() || record.version.find(';') != std::string::npos) {
        Refuse(response, 400, "game and version (without \";\") are needed");
        return;
    }
    if (!database.SetVersion(game, record)) {
        Refuse(response, 500, "the version could not be stored");
        return;
    }
    response.set_content(ServerRsp(0, "ok"), "application/json");
}

void DevService::ArmFault(const httplib::Request& request, httplib::Response& response) {
    const std::string route = request.get_param_value("route");
    bool known = false;
    for (const char* name : FaultRoutes) known = known || route == name;
    if (!known) {
        Refuse(response, 400, "unknown route \"" + route + "\"");
        return;
    }
    const std::optional<FaultMode> mode = FaultInjector::ParseMode(request.get_param_value("mode"));
    if (!mode) {
        Refuse(response, 400, "mode must be none, fail, delay or garble");
        return;
    }
    Fault fault;
    fault.mode = *mode;
    const std::optional<int> count = request.has_param("count") ? ParseInt(request.get_param_value("count")) : 1;
    if (!count || *count < 1) {
        Refuse(response, 400, "count must be a whole number of at least 1");
        return;
    }
    fault.remaining = *count;
    if (fault.mode == FaultMode::Delay) {
        const std::optional<int> delay = ParseInt(request.get_param_value("delay"));
        if (!delay || *delay < 0 || std::chrono::milliseconds(*delay) > MaxDelay) {
            Refuse(response, 400, "delay must be milliseconds from 0 to " + std::to_string(MaxDelay.count()));
            return;
        }
        fault.delay = std::chrono::milliseconds(*delay);
    }
    faults.Arm(route, fault);
    response.set_content(ServerRsp(0, "ok"), "application/json");
}

}  // namespace dh::service
