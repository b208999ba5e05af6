/*
 * Answers HTTP requests from a fixed table of routes. Handle finds the route, draws a fault if one
 * is armed, and either replies at once (an unknown path, a forced failure, a cached highscore
 * list) or passes the request to Run, for a delay fault only after a timer. Run sends store routes
 * to the pool and answers the rest on the spot; in both cases Respond checks the text, calls the
 * route's method and turns exceptions into a 503. Prepare has to succeed before requests are
 * handled, as the configuration and region answers use what it fills in. The timers and the
 * stopping flag belong to the loop thread and have no lock.
 */
#include "tools/service/DevService.h"

#include <boost/asio/post.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <utility>

#include "platform/core/Utf16Text.h"

namespace dh::service {
namespace {

using nlohmann::json;

// Inclusive: ArmFault takes a delay of 120000 and refuses 120001.
constexpr std::chrono::milliseconds MaxDelay{120000};

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// expanded again. The pattern must not be empty, as it would match at every position and the loop
// would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The answer shape of the publisher's service.
std::string ServerRsp(int code, std::string_view msg, std::string_view data = "") {
    // The ordered type keeps code, msg and data in this order. The replace handler swaps invalid
    // UTF-8 for U+FFFD where dump would otherwise throw; msg can hold raw request text, such as
    // the route name ArmFault quotes. Data goes out as a JSON string, so JSON inside it is
    // escaped.
    return nlohmann::ordered_json{{"code", code}, {"msg", msg}, {"data", data}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

HttpResponse Json(std::string body, int status = 200) { return {status, std::move(body), "application/json"}; }

HttpResponse Refusal(int status, std::string_view msg) { return Json(ServerRsp(1, msg), status); }

HttpResponse ErrorPage(int status, std::string_view reason) {
    const std::string title = std::to_string(status) + " " + std::string(reason);
    return {status, "<html><head><title>" + title + "</title></head><body><h1>" + title + "</h1></body></html>",
            "text/html"};
}

HttpResponse Unavailable() { return ErrorPage(503, "Service Unavailable"); }

// Looks at the names and values of the parameters, not at the raw body.
bool IsText(const HttpRequest& request) {
    return std::all_of(request.params.begin(), request.params.end(), [](const auto& field) {
        return Utf16Text::TryFromUtf8(field.first) && Utf16Text::TryFromUtf8(field.second);
    });
}

// Dotted versions compare part by part: numerically where both parts are numbers, as
// text otherwise; a missing part counts as 0, so 1.4 and 1.4.0 are the same version.
bool IsNewer(std::string_view candidate, std::string_view current) {
    // Cuts off the part before the next dot, and the dot with it. The last part has no dot, so the
    // length to remove is clamped to what is left.
    const auto take = [](std::string_view& rest) {
        const std::string_view part = rest.substr(0, rest.find('.'));
        rest.remove_prefix(std::min(rest.size(), part.size() + 1));
        return part.empty() ? std::string_view("0") : part;
    };
    // The whole part has to be digits: "4b" stops early and is compared as text, and so is a
    // number too large for the type.
    const auto number = [](std::string_view part, unsigned long long& value) {
        const auto [end, failure] = std::from_chars(part.data(), part.data() + part.size(), value);
        return failure == std::errc() && end == part.data() + part.size();
    };
    // With "1.10" against "1.9" the first parts tie and 10 > 9 makes the candidate newer, where a
    // text comparison would say the opposite. With "1.4" against "1.4.0" the last round compares 0
    // with 0, and the loop ends in false.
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

// Accepts only text that is a number from end to end: "", "+5", " 5", "5ms" and values beyond int
// all give nullopt.
std::optional<int> ParseInt(std::string_view text) {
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
    // An integer is written out as its digits, so 42 becomes "42"; fractions, booleans and null
    // are refused.
    if (numberAllowed && found->is_number_integer()) return found->dump();
    return std::nullopt;
}

}  // namespace

// One row of the routing table. Where usesStore is set, answer runs on a pool thread, possibly
// beside other requests, so it must not touch state that belongs to the loop.
struct DevService::Route {
    std::string_view method;
    std::string_view path;   // ends in '=' where the rest of the path is the route's argument
    std::string_view fault;  // the name faults are armed under; none for the admin routes
    bool textChecked;        // its fields must be valid UTF-8
    bool usesStore;          // answered on the pool, off the event loop
    bool admin;
    HttpResponse (DevService::*answer)(const HttpRequest&);

    // "/dfs/id=7" matches "/dfs/id=", while "/dfs/id=7/x" does not, as the argument may not hold a
    // slash. The bare "/dfs/id=" matches too, with an empty argument that AnswerConfiguration
    // refuses.
    bool Matches(const HttpRequest& request) const {
        if (request.method != method) return false;
        if (!path.ends_with('=')) return request.path == path;
        return request.path.starts_with(path) && request.path.find('/', path.size()) == std::string::npos;
    }
};

const DevService::Route DevService::Routes[] = {
    {"GET", "/dfs/id=", "config", true, false, false, &DevService::AnswerConfiguration},
    {"GET", "/region", "region", true, false, false, &DevService::AnswerRegion},
    {"POST", "/gameOpNormal", "report", true, true, false, &DevService::AnswerReport},
    {"GET", "/custom/infoEn", "heartbeat", true, true, false, &DevService::AnswerHeartbeat},
    {"POST", "/highscores", "highscores", true, true, false, &DevService::AnswerHighscores},
    {"POST", "/version", "version", true, true, false, &DevService::AnswerVersion},
    {"GET", "/health", "", false, true, false, &DevService::AnswerHealth},
    {"POST", "/admin/fault", "", false, false, true, &DevService::ArmFault},
    {"DELETE", "/admin/fault", "", false, false, true, &DevService::DisarmFaults},
    {"POST", "/admin/version", "", true, true, true, &DevService::SetVersion},
};

// The store and the loop are held by reference and must outlive the service.
DevService::DevService(ServiceStore& store, XorScrambler keyScrambler, DevServiceContent texts, int scoreCheckAddend,
                       bool withAdminRoutes, boost::asio::io_context& eventLoop)
    : database(store),
      scrambler(std::move(keyScrambler)),
      content(std::move(texts)),
      highscores(store, scoreCheckAddend),
      adminRoutes(withAdminRoutes),
      loop(eventLoop) {}

// Posted work uses this object, so it has to finish before any member goes. Leaving it to the
// pool's own destructor would be too late: the members declared after the pool, among them faults
// and lists, are destroyed before it.
DevService::~DevService() { storeWork.join(); }

// The address goes in before scrambling, since the placeholder can't be found in the scrambled
// text. The region keeps its "${CLIENT_IP}", which is filled in for each request.
bool DevService::Prepare(const std::string& baseUrl, std::string& error) {
    content.gameInfo = ReplaceAll(content.gameInfo, "${SERVICE}", baseUrl);
    content.region = ReplaceAll(content.region, "${SERVICE}", baseUrl);
    std::optional<std::string> scrambled = scrambler.Apply(content.gameInfo);
    if (!scrambled) {
        // Only a key outside ASCII can turn a UTF-16 unit into a lone surrogate.
        error = "the game info cannot be scrambled with this key into valid UTF-8";
        return false;
    }
    scrambledGameInfo = std::move(*scrambled);
    return true;
}

// Cancelling only queues the wait handlers, so the set does not change during this loop; the
// handlers erase their timers and reply later, for which the event loop must still run. The flag
// covers timers that have already expired with their handler still queued, which cancel no longer
// reaches.
void DevService::Stop() {
    stopping = true;
    for (const auto& delay : delays) delay->cancel();
}

void DevService::Handle(HttpRequest request, HttpFront::Reply reply) {
    // With admin routes off, their paths get the same 404 as unknown ones. A known path with the
    // wrong method ends there too.
    const auto route = std::find_if(std::begin(Routes), std::end(Routes), [&](const Route& candidate) {
        return (adminRoutes || !candidate.admin) && candidate.Matches(request);
    });
    if (route == std::end(Routes)) {
        reply(HttpResponse{404, "", ""});
        return;
    }
    if (route->path.ends_with('=')) request.pathArgument = request.path.substr(route->path.size());
    // Uses up one count of the fault, even if the request is then refused for its text.
    const Fault fault = route->fault.empty() ? Fault{} : faults.Take(std::string(route->fault));
    if (fault.mode == FaultMode::Fail) {
        reply(ErrorPage(500, "Internal Server Error"));
        return;
    }
    // Answers a list from the cache on the loop thread, without a trip to the pool. Only for
    // requests without a fault, so that delay and garble still take effect. The text check is made
    // here because this path skips Respond.
    if (fault.mode == FaultMode::None && route->answer == &DevService::AnswerHighscores) {
        const std::optional<std::string> key = HighscoreBoard::ListKey(request.params);
        std::optional<HttpResponse> kept = key && IsText(request) ? lists.Find(*key) : std::nullopt;
        if (kept) {
            reply(std::move(*kept));
            return;
        }
    }
    // Shared, so that the timer handler and the pool job can hold the request after Handle has
    // returned, without copying it.
    auto shared = std::make_shared<const HttpRequest>(std::move(request));
    if (fault.mode != FaultMode::Delay) {
        Run(*route, std::move(shared), fault, std::move(reply));
        return;
    }
    auto delay = std::make_shared<boost::asio::steady_timer>(loop, fault.delay);
    // The set lets Stop find the timers still waiting; the handler's own copy of the pointer keeps
    // the timer alive until it has run. The captured route refers to the static table and stays
    // valid.
    delays.insert(delay);
    delay->async_wait([this, delay, &route = *route, shared, fault, reply](boost::system::error_code cancelled) {
        delays.erase(delay);
        if (cancelled || stopping) reply(Unavailable());
        else Run(route, shared, fault, reply);
    });
}

void DevService::Run(const Route& route, std::shared_ptr<const HttpRequest> request, Fault fault,
                     HttpFront::Reply reply) {
    auto answer = [this, &route, request = std::move(request), fault, reply = std::move(reply)] {
        reply(Respond(route, *request, fault));
    };
    // For store routes the reply is called on a pool thread, for the others on the thread that
    // called Run.
    if (route.usesStore) boost::asio::post(storeWork, std::move(answer));
    else answer();
}

HttpResponse DevService::Respond(const Route& route, const HttpRequest& request, const Fault& fault) {
    if (route.textChecked && !IsText(request)) return Refusal(400, "text fields must be valid UTF-8");
    HttpResponse response;
    try {
        response = (this->*route.answer)(request);
    } catch (const std::exception& failure) {
        // A store that throws is a store that is away; the process stays up for its return.
        std::fprintf(stderr, "%s %s: %s\n", request.method.c_str(), std::string(route.path).c_str(), failure.what());
        return Unavailable();
    }
    // A body of {"code":0}, ten characters, becomes the marker followed by {"cod. The status is
    // left as it was, so the caller sees a success with a broken body.
    if (fault.mode == FaultMode::Garble) {
        // Cut in half behind a marker: never JSON, yet close enough to the real
        // answer to trip a parser that trusts it.
        response.body = "#garbled# " + response.body.substr(0, response.body.size() / 2);
        response.contentType = "text/plain";
    }
    return response;
}

// The id only has to be present; each id gets the same text.
HttpResponse DevService::AnswerConfiguration(const HttpRequest& request) {
    if (request.pathArgument.empty()) return Refusal(404, "no game id");
    return Json(ServerRsp(0, "ok", scrambledGameInfo));
}

HttpResponse DevService::AnswerRegion(const HttpRequest& request) {
    return Json(ReplaceAll(content.region, "${CLIENT_IP}", request.remoteAddr));
}

HttpResponse DevService::AnswerReport(const HttpRequest& request) {
    // With exceptions off, a malformed body comes back as a discarded value and gets a 400; a
    // throw would end as a 503 in Respond.
    const json body = json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return Refusal(400, "the report is not a JSON object");
    const auto opCode = body.find("opCode");
    if (opCode == body.end() || !opCode->is_number_integer() || opCode->get<int>() != 1)
        return Refusal(400, "the report needs \"opCode\": 1");
    const auto data = body.find("data");
    if (data == body.end() || !data->is_object()) return Refusal(400, "the report needs a \"data\" object");
    UserRegionReport report;
    // Each key is paired with the member it fills. All seven are required, and the first one
    // missing or of the wrong type ends the request before anything is stored.
    const std::pair<const char*, std::string*> fields[] = {
        {"id", &report.gameId},       {"version", &report.version},   {"ip", &report.ip},
        {"country", &report.country}, {"province", &report.province}, {"city", &report.city},
        {"area", &report.area}};
    for (const auto& [key, target] : fields) {
        // Compared as string_view, since == on the bare pointers would compare addresses.
        const bool isId = std::string_view(key) == "id" || std::string_view(key) == "version";
        std::optional<std::string> value = TextField(*data, key, isId);
        if (!value) return Refusal(400, "the report's data needs the text \"" + std::string(key) + "\"");
        *target = std::move(*value);
    }
    // The store's reason goes to stderr only; the caller gets a general message.
    if (!database.AddUserRegion(report, request.remoteAddr)) {
        std::fprintf(stderr, "report not stored: %s\n", database.LastError().c_str());
        return Refusal(503, "the report could not be stored");
    }
    return Json(ServerRsp(0, "ok"));
}

HttpResponse DevService::AnswerHeartbeat(const HttpRequest& request) {
    if (!request.HasParam("info")) return Refusal(400, "the heartbeat needs info");
    if (!database.AddHeartbeat(request.Param("info"), request.remoteAddr)) {
        std::fprintf(stderr, "heartbeat not stored: %s\n", database.LastError().c_str());
        return Refusal(503, "the heartbeat could not be stored");
    }
    return Json(ServerRsp(0, "ok"));
}

HttpResponse DevService::AnswerHighscores(const HttpRequest& request) {
    // Read before the store is asked, so that Keep is given the generation from before the query
    // even if another pool thread calls Forget meanwhile.
    const std::uint64_t askedAt = lists.Generation();
    BoardAnswer answer = highscores.Answer(request.params, request.remoteAddr);
    HttpResponse response{answer.status, std::move(answer.body), std::move(answer.contentType)};
    // A new score makes the kept lists stale, so they are dropped before this answer may be kept.
    if (answer.added) lists.Forget();
    const std::optional<std::string> key = HighscoreBoard::ListKey(request.params);
    if (key && response.status == 200) lists.Keep(*key, response, askedAt);
    return response;
}

HttpResponse DevService::AnswerVersion(const HttpRequest& request) {
    const std::string game = request.Param("game");
    if (game.empty() || !request.HasParam("version")) return ErrorPage(400, "Bad Request");
    // Nothing newer is an empty answer, which the game reads as "nothing to show".
    const std::optional<VersionRecord> latest = database.FindVersion(game);
    std::string body;
    // With 1.10 stored and a caller on 1.9 the body starts with "version:1.10;" and the url
    // follows. The same or an older version, or no record at all, leaves it empty with status 200.
    if (latest && IsNewer(latest->version, request.Param("version")))
        body = "version:" + latest->version + ";" + latest->url;
    return {200, std::move(body), "text/plain; charset=utf-8"};
}

// Runs on the pool like the other store routes, so it also waits when all pool threads are busy.
HttpResponse DevService::AnswerHealth(const HttpRequest&) {
    if (!database.Healthy()) {
        std::fprintf(stderr, "health check failed: %s\n", database.LastError().c_str());
        return Refusal(503, "the store does not answer");
    }
    return Json(ServerRsp(0, "ok"));
}

// An empty url is accepted; only the game and the version are required.
HttpResponse DevService::SetVersion(const HttpRequest& request) {
    const std::string game = request.Param("game");
    const VersionRecord record{request.Param("version"), request.Param("url")};
    // A ";" in the version would move the split point of the game's answer parser.
    if (game.empty() || record.version.empty() || record.version.find(';') != std::string::npos)
        return Refusal(400, "game and version (without \";\") are needed");
    if (!database.SetVersion(game, record)) return Refusal(503, "the version could not be stored");
    return Json(ServerRsp(0, "ok"));
}

// Clears the faults of all routes. Requests already waiting on a timer keep their delay.
HttpResponse DevService::DisarmFaults(const HttpRequest&) {
    faults.Clear();
    return Json(ServerRsp(0, "ok"));
}

HttpResponse DevService::ArmFault(const HttpRequest& request) {
    const std::string route = request.Param("route");
    // Routes that cannot be faulted have an empty fault name, so without the first check an empty
    // route would match them.
    const bool known = !route.empty() && std::any_of(std::begin(Routes), std::end(Routes),
                                                     [&](const Route& candidate) { return candidate.fault == route; });
    if (!known) return Refusal(400, "unknown route \"" + route + "\"");
    const std::optional<FaultMode> mode = FaultInjector::ParseMode(request.Param("mode"));
    if (!mode) return Refusal(400, "mode must be none, fail, delay or garble");
    Fault fault;
    fault.mode = *mode;
    // A missing count means one request; a count that is given but is no number gives nullopt and
    // is refused below.
    const std::optional<int> count = request.HasParam("count") ? ParseInt(request.Param("count")) : 1;
    if (!count || *count < 1) return Refusal(400, "count must be a whole number of at least 1");
    fault.remaining = *count;
    if (fault.mode == FaultMode::Delay) {
        const std::optional<int> delay = ParseInt(request.Param("delay"));
        if (!delay || *delay < 0 || std::chrono::milliseconds(*delay) > MaxDelay)
            return Refusal(400, "delay must be milliseconds from 0 to " + std::to_string(MaxDelay.count()));
        fault.delay = std::chrono::milliseconds(*delay);
    }
    // Replaces a fault already armed for the route; mode none removes it instead.
    faults.Arm(route, fault);
    return Json(ServerRsp(0, "ok"));
}

}  // namespace dh::service
