/*
 * Drives the service over HTTP and checks the answers of its highscore and version routes. A
 * Submission is turned into form fields with matching MD5 check values and posted to /highscores;
 * the same path gives the list when the fields carry days and amount instead of a result. Tests
 * change a field either before or after the check values are computed, which decides whether the
 * service sees a consistent request or a tampered one. The highscore tests find the service
 * started by SetUp, while the version tests have to call StartService before they ask.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <functional>

#include "ServiceFixture.h"
#include "platform/net/Md5.h"
#include "tools/service/HighscoreBoard.h"

namespace dh::service {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;

// A submission built the way the game builds it.
struct Submission {
    // These defaults are accepted as they stand, so a test changes only the field it is about.
    std::string game = "room", version = "1.2.0", name = "Ann", data = "kills: 12,corridor: 3,";
    long long scores = 500, timeGame = 640;
    int addend = ServiceFixture::ScoreAddend;
    bool russian = false;

    // Computes both check values from the current members, so a change made before this call stays
    // consistent and one made to the returned fields may not. The first covers game, version and
    // the sum of time, scores and addend, by default 640 + 500 + addend; the second covers game,
    // version and data. Name, player and the language flag are in neither and can be replaced
    // afterwards without a mismatch.
    httplib::Params Fields() const {
        return {{"game", game},
                {"version", version},
                {"player", "4242"},
                {"name", name},
                {"scores", std::to_string(scores)},
                {"time_game", std::to_string(timeGame)},
                {"hash", Md5::Hex(game + version + std::to_string(timeGame + scores + addend))},
                {"russian", russian ? "True" : "False"},
                {"data", data},
                {"hash_data", Md5::Hex(game + version + data)}};
    }
};

class HighscoreRoutesTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        StartService();
    }

    // Refusals also come with status 200, so the body alone tells an accepted result from a
    // refused one. Requests that should give 400 have to be posted directly instead.
    std::string Submit(const httplib::Params& fields) {
        auto answer = Client().Post("/highscores", fields);
        EXPECT_TRUE(answer);
        EXPECT_EQ(answer ? answer->status : 0, 200);
        return answer ? answer->body : "";
    }
    std::string Submit(const Submission& s) { return Submit(s.Fields()); }

    // The rows of a list answer as "position name scores".
    std::vector<std::string> List(const std::string& game, int days, int amount) {
        auto answer = Client().Post("/highscores", httplib::Params{{"game", game},
                                                                   {"version", "1.2.0"},
                                                                   {"days", std::to_string(days)},
                                                                   {"version_comp", "1"},
                                                                   {"amount", std::to_string(amount)},
                                                                   {"russian", "False"}});
        EXPECT_TRUE(answer);
        // EXPECT_TRUE does not leave the function, so a missing answer has to be caught before it
        // is dereferenced.
        if (!answer) return {};
        const std::string prefix = "players:";
        EXPECT_EQ(answer->body.substr(0, prefix.size()), prefix);
        // The JSON starts after the 8 characters of the prefix. A shorter body makes substr throw
        // and a body that is not JSON makes parse throw; gtest reports either as a failure.
        const json list = json::parse(answer->body.substr(prefix.size()));
        std::vector<std::string> rows;
        for (const json& row : list.at("names"))
            rows.push_back(std::to_string(row.at("position").get<int>()) + " " + row.at("name").get<std::string>() +
                           " " + std::to_string(row.at("scores").get<long long>()));
        return rows;
    }
};

TEST_F(HighscoreRoutesTest, ListAskedForJustBeforeASubmissionShowsItRightAfter) {
    // The same list asked for again is answered from memory for a moment; a stored result
    // must not wait for that moment to pass.
    EXPECT_TRUE(List("room", 7, 10).empty());
    // The empty list just read is the answer that could still be in memory; this submission has to
    // displace it.
    EXPECT_EQ(Submit(Submission{}), "players:added");
    EXPECT_THAT(List("room", 7, 10), ::testing::ElementsAre("1 Ann 500"));
    Submission better;
    better.name = "Bob";
    better.scores = 900;
    EXPECT_EQ(Submit(better), "players:added");
    EXPECT_THAT(List("room", 7, 10), ::testing::ElementsAre("1 Bob 900", "2 Ann 500"));
    // The amount differs from the request before, so the remembered list of ten must not be given
    // out here.
    EXPECT_THAT(List("room", 7, 1), ::testing::ElementsAre("1 Bob 900"));
}

TEST_F(HighscoreRoutesTest, AcceptedSubmissionIsListed) {
    EXPECT_EQ(Submit(Submission{}), "players:added");
    EXPECT_THAT(List("room", 7, 10), ::testing::ElementsAre("1 Ann 500"));
    EXPECT_TRUE(List("barricade", 7, 10).empty());
}

TEST_F(HighscoreRoutesTest, ListShowsEachNamesBestAndHonoursAmount) {
    // Ann comes twice, first with 100 and later with 400, so four accepted results make three
    // rows: 400, 300 and 200.
    const std::pair<const char*, long long> results[] = {{"Ann", 100}, {"Bob", 300}, {"Ann", 400}, {"Cid", 200}};
    for (const auto& [name, scores] : results) {
        Submission s;
        s.name = name;
        s.scores = scores;
        ASSERT_EQ(Submit(s), "players:added");
    }
    Submission otherGame;
    otherGame.game = "crowd";
    // 999 would lead the list below if the games were mixed.
    otherGame.scores = 999;
    ASSERT_EQ(Submit(otherGame), "players:added");

    EXPECT_THAT(List("room", 7, 10), ::testing::ElementsAre("1 Ann 400", "2 Bob 300", "3 Cid 200"));
    EXPECT_THAT(List("room", 7, 2), ::testing::ElementsAre("1 Ann 400", "2 Bob 300"));
    // An amount of 0 still gives one row, the best one.
    EXPECT_THAT(List("room", 7, 0), ::testing::ElementsAre("1 Ann 400"));
}

TEST_F(HighscoreRoutesTest, ListKeepsToItsPeriod) {
    ASSERT_EQ(Submit(Submission{}), "players:added");
    // No submission field carries a date, so an old result can only be made by writing the row
    // into the store file itself.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "data" / "service.sqlite").c_str(), &db), SQLITE_OK);
    // The running service uses the same file, so the insert waits up to 2000 ms for a lock instead
    // of failing at once.
    sqlite3_busy_timeout(db, 2000);
    const char* old =
        "INSERT INTO score (received_at, game, version, player, name, scores, time_game, russian, data, peer)"
        " VALUES (strftime('%Y-%m-%dT%H:%M:%fZ', 'now', '-30 days'), 'room', '1.0', 1, 'Old', 9000, 1, 0, '', '')";
    EXPECT_EQ(sqlite3_exec(db, old, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    EXPECT_THAT(List("room", 7, 10), ::testing::ElementsAre("1 Ann 500"));
    EXPECT_THAT(List("room", 60, 10), ::testing::ElementsAre("1 Old 9000", "2 Ann 500"));
    // With 0 days the age is not limited: the row from 30 days ago, left out at 7 days, is listed
    // again.
    EXPECT_THAT(List("room", 0, 10), ::testing::ElementsAre("1 Old 9000", "2 Ann 500"));
}

TEST_F(HighscoreRoutesTest, RefusedSubmissionsSayWhyAndStoreNothing) {
    struct Case {
        // Applied before Fields() computes the check values, so only the case with the wrong
        // addend has a mismatch and the others are refused for a reason of their own.
        std::function<void(Submission&)> change;
        std::string answer;
    };
    // The padded name has 6 characters but is refused like the bare one, so spaces at the ends do
    // not count. The last case shows that the language flag chooses the language of the refusal.
    const Case cases[] = {
        {[](Submission& s) { s.addend = 1234; }, "players:Check value does not match"},
        {[](Submission& s) { s.name = "Al"; }, "players:Name too short"},
        {[](Submission& s) { s.name = "  Al  "; }, "players:Name too short"},
        {[](Submission& s) { s.name = std::string(33, 'x'); }, "players:Name too long"},
        {[](Submission& s) { s.scores = 0; }, "players:No score to submit"},
        {[](Submission& s) {
             s.name = "Al";
             s.russian = true;
         },
         "players:Имя слишком короткое"},
    };
    for (const Case& c : cases) {
        Submission s;
        c.change(s);
        const std::string body = Submit(s);
        EXPECT_EQ(body, c.answer);
        EXPECT_THAT(body, Not(HasSubstr("added")));
    }

    httplib::Params tampered = Submission{}.Fields();
    // Changed after hash_data was computed from the default text, so the two no longer agree.
    tampered.find("data")->second = "kills: 9999,";
    EXPECT_EQ(Submit(tampered), "players:Check value does not match");
    httplib::Params incomplete = Submission{}.Fields();
    incomplete.erase("time_game");
    EXPECT_EQ(Submit(incomplete), "players:Invalid submission");

    // A period of 0 leaves out no row for its age, so anything a refused case had stored would
    // show up here.
    EXPECT_TRUE(List("room", 0, 10).empty());
}

TEST_F(HighscoreRoutesTest, AnExactRepeatIsRefusedAndAPlayersResultsAreLimited) {
    ASSERT_EQ(Submit(Submission{}), "players:added");
    EXPECT_EQ(Submit(Submission{}), "players:This result was already sent");
    Submission russian;
    russian.russian = true;
    EXPECT_EQ(Submit(russian), "players:Этот результат уже отправлен") << "the language flag is no new result";
    // Starts at 1 because the first accepted result counts already; the two refused repeats use up
    // nothing. The scores 501, 502 and so on differ, so none is taken for a repeat, and the loop
    // ends with exactly the allowed number accepted.
    for (int k = 1; k < HighscoreBoard::MaxSubmissionsPerHour; ++k) {
        Submission next;
        next.scores = 500 + k;
        ASSERT_EQ(Submit(next), "players:added") << k;
    }
    Submission onceMore;
    onceMore.scores = 9000;
    EXPECT_EQ(Submit(onceMore), "players:Too many results sent, try again later");
    httplib::Params otherPlayer = onceMore.Fields();
    // The player is in neither check value, so the request stays consistent. The same result is
    // accepted from another player, which shows that the limit is kept per player.
    otherPlayer.find("player")->second = "4343";
    EXPECT_EQ(Submit(otherPlayer), "players:added");
    EXPECT_THAT(List("room", 0, 1), ::testing::ElementsAre("1 Ann 9000"));
}

TEST_F(HighscoreRoutesTest, TextsThatAreNotUtf8AreRefusedAndNotStored) {
    // In order: a byte that UTF-8 never uses, a lead byte without its continuation byte, an
    // encoded surrogate, and a three-byte sequence cut off after two. The last is also shorter
    // than the refused two-letter name, yet must give 400 and not the 200 of that refusal.
    const std::string broken[] = {"Ann\xff", "\xc3\x28na", "An\xed\xa0\x80n", "\xe2\x82"};
    for (const std::string& name : broken) {
        Submission s;
        s.name = name;
        auto answer = Client().Post("/highscores", s.Fields());
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 400) << name;
    }
    // Fields() hashes the broken byte as well, so the check value matches and the encoding is what
    // gets refused.
    Submission data;
    data.data = "kills: \xff,";
    auto answer = Client().Post("/highscores", data.Fields());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 400);
    EXPECT_TRUE(List("room", 0, 10).empty());
}

TEST_F(HighscoreRoutesTest, BadListRequestHasNoNames) {
    auto answer = Client().Post("/highscores", httplib::Params{{"game", "room"}, {"days", "x"}, {"amount", "5"}});
    ASSERT_TRUE(answer);
    EXPECT_THAT(answer->body, HasSubstr("players:"));
    EXPECT_THAT(answer->body, Not(HasSubstr("\"names\":")));
}

TEST_F(HighscoreRoutesTest, UnknownRequestGetsAnErrorPageWithTitle) {
    // A game alone is neither a submission nor a list request, so it gets an HTTP error instead of
    // a text starting with "players:".
    auto answer = Client().Post("/highscores", httplib::Params{{"game", "room"}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 400);
    EXPECT_THAT(answer->body, HasSubstr("<title>400 Bad Request</title>"));
}

class VersionRouteTest : public ServiceFixture {
protected:
    std::string Ask(const std::string& game, const std::string& version) {
        auto answer = Client().Post("/version",
                                    httplib::Params{{"game", game}, {"version", version}, {"russian", "True"}});
        EXPECT_TRUE(answer);
        EXPECT_EQ(answer ? answer->status : 0, 200);
        // An empty body is the valid answer when there is no newer build, so a missing answer
        // needs a different text.
        return answer ? answer->body : "?";
    }
};

TEST_F(VersionRouteTest, NamesANewerBuildOnly) {
    StartService();
    auto set = Client().Post(
        "/admin/version",
        httplib::Params{{"game", "room"}, {"version", "1.4.0"}, {"url", "https://example.org/deadhall.apk"}});
    ASSERT_TRUE(set);
    ASSERT_EQ(set->status, 200);

    struct Case {
        std::string game, version, answer;
    };
    const Case cases[] = {
        {"room", "1.3.9", "version:1.4.0;https://example.org/deadhall.apk"},
        {"room", "1.3", "version:1.4.0;https://example.org/deadhall.apk"},
        {"room", "1.4", ""},  // missing parts count as 0
        {"room", "1.4.0", ""},
        {"room", "1.10.0", ""},  // numeric, not text, order
        {"room", "2", ""},
        {"crowd", "0.1", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Ask(c.game, c.version), c.answer) << c.game << " " << c.version;
}

TEST_F(VersionRouteTest, BadVersionSettingsAreRefused) {
    StartService();
    // Each entry has one fault: no game, no version, a semicolon in the version, or a byte that is
    // not UTF-8 in the version or the address. The semicolon matters because the answer uses it to
    // divide the version from the address.
    const httplib::Params cases[] = {
        {{"version", "1.0"}, {"url", "u"}},
        {{"game", "room"}, {"url", "u"}},
        {{"game", "room"}, {"version", "1.0;2"}, {"url", "u"}},
        {{"game", "room"}, {"version", "1.\xff"}, {"url", "u"}},
        {{"game", "room"}, {"version", "2.0"}, {"url", "http://example/\xff.apk"}},
    };
    for (const httplib::Params& fields : cases) {
        auto answer = Client().Post("/admin/version", fields);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 400);
    }
    // 0.0.1 is lower than the versions tried above, so a setting stored in spite of its refusal
    // would be named here.
    EXPECT_EQ(Ask("room", "0.0.1"), "");
}

}  // namespace
}  // namespace dh::service
