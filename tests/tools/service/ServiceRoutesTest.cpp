/*
 * Exercises the remaining HTTP routes of a running service: the scrambled configuration, region,
 * reports, heartbeat and the admin routes that arm faults. Tests send requests through the
 * fixture's client and, where something should be stored or refused, also read the service's
 * SQLite file directly. The fault tests share one table of requests, so each kind of fault is
 * tried on every route in it: arm, send, then check that the route answers normally again. Arming
 * needs the admin routes, which StartService switches on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "ServiceFixture.h"
#include "tests/support/ServiceDatabaseRows.h"
#include "tools/service/XorScrambler.h"

namespace dh::service {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Reads bytes unchanged. A file that cannot be opened gives an empty text, which then fails where
// it is parsed.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Scrambling is an XOR with the key, so applying it a second time restores the text. A bad key or
// text is recorded as a failure and gives an empty result, so the caller's JSON parse fails as
// well.
std::string Descramble(std::string_view key, std::string_view data) {
    std::string error;
    std::optional<XorScrambler> scrambler = XorScrambler::FromKey(key, error);
    EXPECT_TRUE(scrambler) << error;
    std::optional<std::string> plain = scrambler ? scrambler->Apply(data) : std::nullopt;
    EXPECT_TRUE(plain);
    return plain.value_or("");
}

const char* const ReportJson = R"({"opCode":1,"data":{"id":"4711","version":"1.2.0","ip":"10.0.0.8","country":"中国",)"
                               R"("province":"广东省","city":"深圳市","area":"南山区"}})";

class ServiceRoutesTest : public ServiceFixture {
protected:
    // Looks into the database itself, since the reports are not read back over HTTP here. The
    // columns of a row come joined by "|", in the order the reports arrived.
    std::vector<std::string> Reports() {
        return dh::service::DatabaseRows(
            dir / "data" / "service.sqlite",
            "SELECT game_id, version, ip, country, province, city, area FROM user_region ORDER BY id");
    }

    httplib::Result PostReport(const std::string& body = ReportJson) {
        return Client().Post("/gameOpNormal", body, "application/json");
    }

    // Takes the form as raw text so that tests can also send incomplete or malformed ones.
    httplib::Result ArmFault(const std::string& fields) {
        return Client().Post("/admin/fault", fields, "application/x-www-form-urlencoded");
    }
};

TEST_F(ServiceRoutesTest, ConfigurationIsScrambledPerUtf16Unit) {
    // Expected bytes worked out independently: the CJK characters and the emoji's
    // surrogate pair are scrambled as UTF-16 units, not as UTF-8 bytes, and the NUL
    // the XOR produces must travel intact inside the JSON string.
    gameInfoFile = WriteFile("game-info.json", "{\"name\":\"\xE4\xB8\xAD\xE5\x9B\xBD\xF0\x9F\x98\x80\",\"ok\":1}");
    // Both files have to be replaced before the start. This key gives the fixed bytes expected
    // below.
    keyFile = WriteFile("key.txt", "Dh-Sw1tch-K3y!7\n");
    StartService();

    auto answer = Client().Get("/dfs/id=4711");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    const json rsp = json::parse(answer->body);
    EXPECT_EQ(rsp.at("code"), 0);
    EXPECT_TRUE(rsp.at("msg").is_string());
    // The first unit is '{' (0x7B) XOR 'D' (0x44) = 0x3F. The tenth, U+4E2D XOR '-' (0x2D), gives
    // U+4E00, the bytes E4 B8 80. After 15 units the key starts over, and near the end '1' meets
    // '1' and gives 0. The length 28 is passed explicitly because a string built from the pointer
    // alone would end at that NUL.
    const std::string expected(
        "\x3F\x4A\x43\x32\x1A\x54\x56\x59\x4A\xE4\xB8\x80\xE5\x9A\xB6\xF0\x93\xA9\xB9\x03\x1B\x66\x07\x46\x71\x4D\x00"
        "\x09",
        28);
    EXPECT_EQ(rsp.at("data").get<std::string>(), expected);
}

TEST_F(ServiceRoutesTest, ConfigurationDescramblesToTheFilesJson) {
    const std::string sample = DEADHALL_SERVICE_DIR "/game-info.json";
    // The fixture's own --game-info comes earlier on the command line, so this one wins.
    StartService({"--game-info", sample});

    auto answer = Client().Get("/dfs/id=4711");
    ASSERT_TRUE(answer);
    const json gameInfo = json::parse(Descramble(Key, json::parse(answer->body).at("data").get<std::string>()));

    json expected = json::parse(ReadText(sample));
    // Makes sure the sample still holds the placeholder; without it the replacement checked below
    // would prove nothing.
    ASSERT_EQ(expected.at("url"), "${SERVICE}region");
    expected["url"] = Base() + "region";
    // Compares parsed JSON, so spacing and the order of keys do not matter, but every other value
    // must come through unchanged.
    EXPECT_EQ(gameInfo, expected);
}

TEST_F(ServiceRoutesTest, DefaultKeyFileIsUsedWhenNoneIsNamed) {
    // StartService would name a key file, so the service is started by hand without that option.
    std::vector<std::string> args = {
        "--port", "0", "--data-dir", (dir / "data").string(), "--game-info", gameInfoFile.string()};
    ASSERT_TRUE(service.Start(args, (dir / "service.log").string())) << service.Failure();
    const std::string defaultKey = ReadText(DEADHALL_SERVICE_DIR "/xor-key.txt");
    // Only the first line is the key. Without a line end, find gives npos and substr takes the
    // whole text.
    const std::string key = defaultKey.substr(0, defaultKey.find('\n'));

    auto answer = Client().Get("/dfs/id=1");
    ASSERT_TRUE(answer);
    const json gameInfo = json::parse(Descramble(key, json::parse(answer->body).at("data").get<std::string>()));
    EXPECT_EQ(gameInfo.at("ok"), 1);
}

TEST_F(ServiceRoutesTest, RegionAnswerIsReadableThroughTheSamplesKeyPaths) {
    const std::string sample = DEADHALL_SERVICE_DIR "/game-info.json";
    StartService({"--game-info", sample});
    const json gameInfo = json::parse(ReadText(sample));

    auto answer = Client().Get("/region");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    const json region = json::parse(answer->body);
    // The sample's value under each of these keys is a path with steps separated by "|": "a|b"
    // would mean the field b inside the field a. The loop goes one level down per step and must
    // end at a string.
    for (const char* pathKey : {"l_country", "l_pro", "l_city", "l_area", "l_ip"}) {
        const json* node = &region;
        std::stringstream path(gameInfo.at(pathKey).get<std::string>());
        for (std::string step; std::getline(path, step, '|');) {
            // contains is also false when the node is not an object, so a path that runs too deep
            // stops here instead of throwing at the next line.
            ASSERT_TRUE(node->contains(step)) << pathKey << " at " << step;
            node = &node->at(step);
        }
        EXPECT_TRUE(node->is_string()) << pathKey;
    }
    // The client connects over loopback, so this is the address the service sees it come from.
    EXPECT_EQ(region.at("data").at("ip"), "127.0.0.1");
}

TEST_F(ServiceRoutesTest, ReportIsStoredAndKeptAcrossRestarts) {
    StartService();
    auto answer = PostReport();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(json::parse(answer->body).at("code"), 0);
    service.Stop();

    // Starts again on the same data directory, so the first report can only come from the file.
    // The second one has a number as its id and empty place names; both are accepted, and the id
    // is stored as 7.
    StartService();
    ASSERT_TRUE(PostReport(R"({"opCode":1,"data":{"id":7,"version":"2","ip":"","country":"","province":"",)"
                           R"("city":"","area":""}})"));
    EXPECT_THAT(Reports(), ::testing::ElementsAre("4711|1.2.0|10.0.0.8|中国|广东省|深圳市|南山区", "7|2|||||"));
}

TEST_F(ServiceRoutesTest, MalformedReportsAreRefusedAndNotStored) {
    // The last two rows are complete but for the city, which is first absent and then a number. An
    // opCode of "1" is refused too: it must be a number, not text.
    const std::string cases[] = {
        "",
        "not json",
        "[1,2]",
        R"({"opCode":2,"data":{}})",
        R"({"opCode":"1","data":{}})",
        R"({"opCode":1})",
        R"({"opCode":1,"data":"x"})",
        R"({"opCode":1,"data":{"id":"1","version":"1","ip":"","country":"","province":"","area":""}})",
        R"({"opCode":1,"data":{"id":"1","version":"1","ip":"","country":"","province":"","city":3,"area":""}})",
    };
    StartService();
    for (const std::string& body : cases) {
        auto answer = PostReport(body);
        ASSERT_TRUE(answer) << body;
        EXPECT_EQ(answer->status, 400) << body;
        EXPECT_EQ(json::parse(answer->body).at("code"), 1) << body;
    }
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ServiceRoutesTest, HeartbeatIsAnsweredAndRecorded) {
    StartService();
    auto answer = Client().Get("/custom/infoEn?info=0");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    // A heartbeat without info is refused. The single row expected below shows that it was not
    // recorded either.
    auto missing = Client().Get("/custom/infoEn");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 400);
    EXPECT_THAT(dh::service::DatabaseRows(dir / "data" / "service.sqlite", "SELECT info, peer FROM heartbeat"),
                ::testing::ElementsAre("0|127.0.0.1"));
}

TEST_F(ServiceRoutesTest, HeartbeatInfoThatIsNotUtf8IsRefusedAndNotStored) {
    StartService();
    // The escapes decode to the bytes FF and FE, which never occur in UTF-8.
    auto answer = Client().Get("/custom/infoEn?info=%FF%FE");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 400);
    EXPECT_TRUE(dh::service::DatabaseRows(dir / "data" / "service.sqlite", "SELECT info FROM heartbeat").empty());
}

TEST_F(ServiceRoutesTest, AdminRoutesAreServedOnlyWhenAskedFor) {
    // The same options as StartService uses, but without --admin-routes, and also without the
    // addend file, which no request here needs.
    const std::vector<std::string> args = {"--port",         "0",
                                           "--data-dir",     (dir / "data").string(),
                                           "--game-info",    gameInfoFile.string(),
                                           "--xor-key-file", keyFile.string()};
    ASSERT_TRUE(service.Start(args, (dir / "service.log").string())) << service.Failure();
    auto fault = ArmFault("route=config&mode=fail");
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->status, 404);
    auto version = Client().Post("/admin/version", httplib::Params{{"game", "room"}, {"version", "9.0"}, {"url", "u"}});
    ASSERT_TRUE(version);
    EXPECT_EQ(version->status, 404);
    auto disarm = Client().Delete("/admin/fault");
    ASSERT_TRUE(disarm);
    EXPECT_EQ(disarm->status, 404);
    // A 404 alone would not prove that the request did nothing, so the route it aimed at is asked
    // too; the version check below does the same for publishing.
    auto config = Client().Get("/dfs/id=4711");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->status, 200) << "nothing was armed";
    auto check = Client().Post("/version", httplib::Params{{"game", "room"}, {"version", "1.0"}});
    ASSERT_TRUE(check);
    EXPECT_EQ(check->body, "") << "nothing was published";
}

// One request per route that faults can be armed on, and what its normal answer is like.
struct RouteCase {
    // The name used in the fault form, not the path of the request.
    const char* route;
    std::function<httplib::Result(httplib::Client&)> send;
    // Judges only the body; IsNormal adds the status.
    std::function<bool(const std::string&)> normal;
};

// Two routes do not answer with plain JSON and need their own check: highscores puts "players:"
// before it, and version answers with an empty body as long as nothing is published. The exact
// texts hold only for a service without stored results or versions.
std::vector<RouteCase> FaultRoutes() {
    const auto isJson = [](const std::string& body) { return json::accept(body); };
    return {
        {"config", [](httplib::Client& c) { return c.Get("/dfs/id=4711"); }, isJson},
        {"region", [](httplib::Client& c) { return c.Get("/region"); }, isJson},
        {"report", [](httplib::Client& c) { return c.Post("/gameOpNormal", ReportJson, "application/json"); }, isJson},
        {"heartbeat", [](httplib::Client& c) { return c.Get("/custom/infoEn?info=0"); }, isJson},
        {"highscores",
         [](httplib::Client& c) {
             return c.Post("/highscores", httplib::Params{{"game", "room"}, {"days", "7"}, {"amount", "10"}});
         },
         [](const std::string& body) { return body == R"(players:{"names":[]})"; }},
        {"version",
         [](httplib::Client& c) {
             return c.Post("/version", httplib::Params{{"game", "room"}, {"version", "1.0"}, {"russian", "False"}});
         },
         [](const std::string& body) { return body.empty(); }},
    };
}

bool IsNormal(const RouteCase& r, const httplib::Result& answer) {
    // A request that got no answer is tested first, because reading its status would go through a
    // null pointer.
    return answer && answer->status == 200 && r.normal(answer->body);
}

TEST_F(ServiceRoutesTest, FailFaultAnswers500ForTheNextN) {
    StartService();
    for (const RouteCase& r : FaultRoutes()) {
        // With count=2 exactly two requests fail and the third is normal again, so no fault is
        // left over for the next route.
        ASSERT_EQ(ArmFault(std::string("route=") + r.route + "&mode=fail&count=2")->status, 200) << r.route;
        auto client = Client();
        for (int i = 0; i < 2; ++i) {
            auto answer = r.send(client);
            ASSERT_TRUE(answer) << r.route;
            EXPECT_EQ(answer->status, 500) << r.route;
            EXPECT_THAT(answer->body, HasSubstr("<title>500 Internal Server Error</title>")) << r.route;
        }
        EXPECT_TRUE(IsNormal(r, r.send(client))) << r.route;
    }
    // Failed reports never reached the database; the two good ones did.
    EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(ServiceRoutesTest, GarbleFaultAnswersSomethingThatIsNotJson) {
    StartService();
    for (const RouteCase& r : FaultRoutes()) {
        // Without a count the fault applies to one answer; the second request below is already
        // normal.
        ASSERT_EQ(ArmFault(std::string("route=") + r.route + "&mode=garble")->status, 200) << r.route;
        auto client = Client();
        auto answer = r.send(client);
        ASSERT_TRUE(answer) << r.route;
        EXPECT_EQ(answer->status, 200) << r.route;
        EXPECT_FALSE(json::accept(answer->body)) << r.route << ": " << answer->body;
        // The JSON check alone would pass for highscores and version even if nothing were garbled,
        // since their normal answers are not JSON either. This one shows that the body really
        // changed.
        EXPECT_FALSE(r.normal(answer->body)) << r.route << ": " << answer->body;
        EXPECT_TRUE(IsNormal(r, r.send(client))) << r.route;
    }
}

TEST_F(ServiceRoutesTest, DelayFaultHoldsTheAnswerBack) {
    StartService();
    for (const RouteCase& r : FaultRoutes()) {
        ASSERT_EQ(ArmFault(std::string("route=") + r.route + "&mode=delay&delay=300")->status, 200) << r.route;
        auto client = Client();
        const auto started = Clock::now();
        // A delay only holds the answer back; its content must still be the normal one.
        EXPECT_TRUE(IsNormal(r, r.send(client))) << r.route;
        const auto delayed = Clock::now() - started;
        EXPECT_GE(delayed, 300ms) << r.route;
        // Stays below the client's read timeout of five seconds, so a slow answer fails here and
        // not as a lost connection.
        EXPECT_LT(delayed, 3s) << r.route;
        const auto next = Clock::now();
        EXPECT_TRUE(IsNormal(r, r.send(client))) << r.route;
        // Less than the 300 ms delay, which shows that the fault was used up by the first request.
        EXPECT_LT(Clock::now() - next, 250ms) << r.route;
    }
}

bool IsJsonAnswer(const httplib::Result& answer) {
    return answer && answer->status == 200 && json::accept(answer->body);
}

TEST_F(ServiceRoutesTest, FaultsStayOnTheirRouteAndCanBeDisarmed) {
    StartService();
    // Five failures are armed but only one is used before disarming, so the normal answer
    // afterwards cannot come from the count running out.
    ASSERT_EQ(ArmFault("route=config&mode=fail&count=5")->status, 200);
    EXPECT_TRUE(IsJsonAnswer(Client().Get("/region")));
    EXPECT_EQ(Client().Get("/dfs/id=1")->status, 500);
    ASSERT_EQ(ArmFault("route=config&mode=none")->status, 200);
    EXPECT_TRUE(IsJsonAnswer(Client().Get("/dfs/id=1")));

    ASSERT_EQ(ArmFault("route=heartbeat&mode=fail&count=5")->status, 200);
    // DELETE names no route, yet it also clears the heartbeat fault.
    ASSERT_EQ(Client().Delete("/admin/fault")->status, 200);
    EXPECT_TRUE(IsJsonAnswer(Client().Get("/custom/infoEn?info=0")));
}

TEST_F(ServiceRoutesTest, BadFaultRequestsAreRefused) {
    // Covers an unknown or missing route and mode, a count that is zero or no number, and a delay
    // that is absent, negative or too long. A delay of 60000 is still accepted, as the next test
    // shows.
    const std::string cases[] = {
        "route=nowhere&mode=fail",
        "route=config&mode=explode",
        "route=config",
        "mode=fail",
        "route=config&mode=fail&count=0",
        "route=config&mode=fail&count=x",
        "route=config&mode=delay",
        "route=config&mode=delay&delay=-5",
        "route=config&mode=delay&delay=99999999",
    };
    StartService();
    for (const std::string& fields : cases) {
        auto answer = ArmFault(fields);
        ASSERT_TRUE(answer) << fields;
        EXPECT_EQ(answer->status, 400) << fields;
    }
    // A refused request must not arm its fault halfway: the route named in most of the rows still
    // answers normally.
    EXPECT_TRUE(IsJsonAnswer(Client().Get("/dfs/id=1")));
}

TEST_F(ServiceRoutesTest, StopsPromptlyWhileAnAnswerIsDelayed) {
    StartService();
    ASSERT_EQ(ArmFault("route=region&mode=delay&delay=60000")->status, 200);
    // The request blocks its own thread while the service holds the answer back. Its result is
    // ignored, since the service goes away in the meantime.
    std::thread waiting([client = Client()]() mutable { client.Get("/region"); });
    // Gives the request time to reach the service; otherwise Stop might find nothing waiting.
    std::this_thread::sleep_for(100ms);
    const auto started = Clock::now();
    EXPECT_EQ(service.Stop(), 0);
    // Far below the 60 seconds of the delay, so the service must break off the wait instead of
    // sitting it out.
    EXPECT_LT(Clock::now() - started, 3s);
    // Destroying a thread that was not joined ends the whole test program. The checks above are
    // EXPECTs, which do not return early, so this line is reached even when they fail.
    waiting.join();
}

}  // namespace
}  // namespace dh::service
