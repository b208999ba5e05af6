/*
 * Runs the web request service against a local HTTP server and checks the success and failure
 * events it raises. A test subscribes an Answers recorder, sends a request, and steps frames until
 * the expected number of answers has arrived. The server's handlers run on other threads than the
 * test, so what they record about a request is guarded by a mutex. User data travels with the
 * request and is compared with the owner object when the event comes back.
 */
#include "platform/framework/WebRequestService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "FrameworkFixture.h"
#include "LocalServer.h"
#include "platform/core/GameObject.h"
#include "platform/framework/EventPool.h"
#include "platform/framework/Framework.h"
#include "platform/framework/WebRequestEventArgs.h"

namespace dh::test {
namespace {

using namespace std::chrono_literals;

// Every answer the service reported, in order.
struct Answers {
    struct Answer {
        bool success;
        int serialId;
        std::string body, error;
        long status;
        Object* owner;
    };
    std::vector<Answer> seen;
    // Both handlers capture this, so a recorder must stay where it was constructed and not be
    // copied or moved. Subscribe before sending, or an early answer could go unrecorded.
    explicit Answers(EventPool& events) {
        events.Subscribe<WebRequestSuccessEventArgs>([this](Object*, const WebRequestSuccessEventArgs& e) {
            // The 200 and the empty error are filled in here and not read from the event, so
            // checking them on a successful answer would prove nothing.
            seen.push_back({true, e.serialId, e.bytes, "", 200, UserDataObject(e.userData)});
        });
        events.Subscribe<WebRequestFailureEventArgs>([this](Object*, const WebRequestFailureEventArgs& e) {
            seen.push_back({false, e.serialId, e.bytes, e.errorMessage, e.status, UserDataObject(e.userData)});
        });
    }
};

class WebRequestServiceTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // A proxy set in the environment could take requests meant for the local server, and the
        // results would then depend on the machine running the tests.
        for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            unsetenv(name);
        owner = GameObject::Create("owner");
        server.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("world", "text/plain");
        });
        server.Routes().Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // The lock covers just the copying, and is released before the response is filled
                // in.
                std::lock_guard lock(mutex);
                contentType = request.get_header_value("Content-Type");
                params = request.params;
            }
            response.set_content(request.body, "text/plain");
        });
        server.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        // Accepts the request and then holds it without an answer until the server shuts down, so
        // the client's timeout has to end it.
        server.Routes().Get("/silent",
                            [this](const httplib::Request&, httplib::Response&) { server.HoldUntilShutdown(); });
        server.Start();
    }

    // Runs frames until `count` answers arrived; false when 5 s of real time pass first.
    bool StepUntilAnswers(const Answers& answers, std::size_t count) {
        // Uses the real clock because network answers take real time, however much game time the
        // steps simulate. The short sleep keeps the loop from spinning while the server threads
        // work.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (answers.seen.size() < count) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    WebRequestService& web() { return Framework::WebRequest(); }
    GameObject* owner = nullptr;
    LocalServer server;
    std::mutex mutex;
    std::string contentType;
    httplib::Params params;
};

TEST_F(WebRequestServiceTest, AGetArrivesAsASuccessEventWithTheBodyAndTheUserData) {
    Answers answers(Framework::Event());
    // std::any matches the stored type exactly. The cast stores an Object* rather than a
    // GameObject*, the base type that the recorder's owner field also uses.
    const int id = web().Get(server.Url("/hello"), static_cast<Object*>(owner));
    EXPECT_EQ(web().PendingCount(), 1);
    ASSERT_TRUE(StepUntilAnswers(answers, 1));
    ASSERT_TRUE(answers.seen[0].success) << answers.seen[0].error;
    EXPECT_EQ(answers.seen[0].serialId, id);
    EXPECT_EQ(answers.seen[0].body, "world");
    EXPECT_EQ(answers.seen[0].owner, owner);
    EXPECT_EQ(web().PendingCount(), 0);
}

TEST_F(WebRequestServiceTest, AFormPostSendsItsFieldsInOrder) {
    Answers answers(Framework::Event());
    web().PostForm(server.Url("/echo"), {{"name", "Иван"}, {"score", "12"}}, static_cast<Object*>(owner));
    ASSERT_TRUE(StepUntilAnswers(answers, 1));
    ASSERT_TRUE(answers.seen[0].success) << answers.seen[0].error;
    // The answer has already arrived, but the fields were written on a server thread, so reading
    // them takes the same lock.
    std::lock_guard lock(mutex);
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(params.find("name")->second, "Иван");
    EXPECT_EQ(params.find("score")->second, "12");
}

TEST_F(WebRequestServiceTest, AJsonPostCarriesItsContentType) {
    Answers answers(Framework::Event());
    web().PostBody(server.Url("/echo"), R"({"opCode":1})", "application/json", static_cast<Object*>(owner));
    ASSERT_TRUE(StepUntilAnswers(answers, 1));
    ASSERT_TRUE(answers.seen[0].success);
    EXPECT_EQ(answers.seen[0].body, R"({"opCode":1})");
    std::lock_guard lock(mutex);
    EXPECT_EQ(contentType, "application/json");
}

TEST_F(WebRequestServiceTest, AnErrorStatusIsAFailureThatKeepsTheBody) {
    Answers answers(Framework::Event());
    web().Get(server.Url("/missing"), static_cast<Object*>(owner));
    ASSERT_TRUE(StepUntilAnswers(answers, 1));
    EXPECT_FALSE(answers.seen[0].success);
    // Unlike the timeout and the refused connection below, which report status 0, the server did
    // answer here, so its status and body must both reach the failure event.
    EXPECT_EQ(answers.seen[0].status, 404);
    EXPECT_EQ(answers.seen[0].body, "no such page");
    EXPECT_EQ(answers.seen[0].owner, owner);
}

TEST_F(WebRequestServiceTest, AServerThatNeverAnswersTimesOutAsAFailure) {
    Answers answers(Framework::Event());
    web().SetTimeout(0.3f);
    const auto started = std::chrono::steady_clock::now();
    web().Get(server.Url("/silent"), static_cast<Object*>(owner));
    ASSERT_TRUE(StepUntilAnswers(answers, 1));
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_FALSE(answers.seen[0].success);
    EXPECT_EQ(answers.seen[0].status, 0);
    EXPECT_EQ(answers.seen[0].owner, owner);
    // The lower bound sits a little under the 300 ms timeout to allow for timer rounding. The
    // upper one is generous for slow machines, yet below the 5 s limit of StepUntilAnswers.
    EXPECT_GE(waited, 250ms);
    EXPECT_LT(waited, 3s);
}

TEST_F(WebRequestServiceTest, ARefusedConnectionArrivesAsAFailure) {
    Answers answers(Framework::Event());
    web().Get("http://127.0.0.1:" + std::to_string(UnusedPort()) + "/x", static_cast<Object*>(owner));
    ASSERT_TRUE(StepUntilAnswers(answers, 1));
    EXPECT_FALSE(answers.seen[0].success);
    EXPECT_EQ(answers.seen[0].status, 0);
    EXPECT_FALSE(answers.seen[0].error.empty());
    EXPECT_EQ(answers.seen[0].owner, owner);
}

TEST_F(WebRequestServiceTest, ARemovedRequestReportsNothing) {
    Answers answers(Framework::Event());
    // Two requests go to the same address, so the serial id is what tells the removed one from the
    // one that must still answer.
    const int removed = web().Get(server.Url("/hello"));
    web().Get(server.Url("/hello"));
    EXPECT_TRUE(web().RemoveWebRequest(removed));
    EXPECT_FALSE(web().RemoveWebRequest(removed));
    ASSERT_TRUE(StepUntilAnswers(answers, 1));
    // Five more frames give a wrongly surviving answer the chance to show up before the count is
    // checked.
    Step(5);
    EXPECT_EQ(answers.seen.size(), 1u);
    EXPECT_NE(answers.seen[0].serialId, removed);
}

}  // namespace
}  // namespace dh::test
