/*
 * Posts forms from a test and builds a highscore form whose check values agree with its fields, so
 * its result can be passed straight to PostAndWait.
 */
#include "tests/support/ServiceRequests.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "online/HighscoreCheck.h"
#include "platform/core/Application.h"

namespace dh::test {

HttpResult PostAndWait(const std::string& url, const HttpFormFields& fields) {
    HttpClient client;
    HttpResult answer;
    bool done = false;
    client.PostForm(url, fields, [&](const HttpResult& result) {
        answer = result;
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The request advances through Poll, so the wait has to keep calling it. After 10 seconds the
    // test is marked as failed but goes on, with a default HttpResult as the answer.
    while (!done && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(done) << url << " was not answered";
    return answer;
}

// The hashes are computed from the values sent beside them: the 60 in ScoreHash and "60" in
// time_game must change together.
HttpFormFields HighscoreSubmission(const std::string& game, const std::string& name, int scores) {
    const std::string version = Application::Version();
    return {{"game", game},
            {"version", version},
            {"player", "77"},
            {"name", name},
            {"scores", std::to_string(scores)},
            {"time_game", "60"},
            {"hash", HighscoreCheck::ScoreHash(game, version, 60, scores)},
            {"russian", "False"},
            {"data", ""},
            {"hash_data", HighscoreCheck::DataHash(game, version, "")}};
}

}  // namespace dh::test
