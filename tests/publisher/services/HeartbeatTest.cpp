/*
 * These tests drive the publisher heartbeat against a local service and check when a heartbeat
 * goes out, what follows a failure, and where the worker object lives. Launch starts the service
 * and builds the root; each test then arms faults, starts the heartbeat and steps frames until no
 * request is pending. A failed heartbeat leads to a verification request, and only a failure of
 * both opens the network tips form. Outcomes are read from the component, the UI, the log, the
 * service's database and the event results gathered in valid.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/framework/EventPool.h"
#include "platform/framework/Framework.h"
#include "platform/framework/UIFormManager.h"
#include "platform/framework/WebRequestService.h"
#include "publisher/services/DefaultHeartbeatHelper.h"
#include "publisher/services/HeartbeatComponent.h"
#include "publisher/services/HeartbeatValidEventArgs.h"
#include "publisher/services/SwitchComponent.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/GameEntry.h"
#include "tests/publisher/services/PublisherFixture.h"

namespace KorvelGame::test {
namespace {

using nlohmann::json;

// Passing build info to Launch replaces the default record entirely, so such a test must supply
// its own verification address.
class HeartbeatTest : public PublisherFixture {
protected:
    // Switches on (the host's app type 1) unless told otherwise.
    void Launch(int appType = 1, json buildInfo = nullptr) {
        // The service has to run first, because ServiceBase builds its address from the port the
        // service got.
        StartService({{"ok", 1}, {"ivc", 1}, {"url", "${SERVICE}region"}});
        Root setup;
        setup.buildInfo = buildInfo.is_null() ? ServiceBuildInfo() : buildInfo;
        if (buildInfo.is_null()) setup.buildInfo["HeartbeatVerifyURL"] = ServiceBase() + "region";
        setup.host.appType = appType;
        MakeRoot(setup);
        GameEntry::Event().Subscribe<HeartbeatValidEventArgs>(
            [this](dh::Object*, const HeartbeatValidEventArgs& e) { valid.push_back(e.Valid); });
        // Long enough that no timed heartbeat comes between a failure and its verification.
        heartbeat->SetHeartbeatTime(1000.0f);
    }

    // Usable only after Launch, since MakeRoot is what sets heartbeat.
    const DefaultHeartbeatHelper& Timer() const {
        return *dynamic_cast<const DefaultHeartbeatHelper*>(heartbeat->HeartbeatHelper());
    }

    bool Settled() {
        return StepUntil([] { return dh::Framework::WebRequest().PendingCount() == 0; });
    }
    // The two frames after each wait give a response handler time to send its follow-up request,
    // which the next round then waits for. A failed ASSERT here leaves only this helper, not the
    // calling test.
    void SettleFully() {
        // A failure can start the verification: settle until nothing more follows.
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(Settled());
            Step(2);
        }
    }

    // Payloads of the valid events in arrival order; empty means that no event was raised.
    std::vector<bool> valid;
};

TEST_F(HeartbeatTest, FirstHeartbeatAtStartThenOncePerIntervalOfGameTime) {
    Launch();
    heartbeat->SetHeartbeatTime(1.0f);
    heartbeat->StartHeartbeat();
    EXPECT_EQ(dh::Framework::WebRequest().PendingCount(), 1);  // sent at once
    ASSERT_TRUE(Settled());
    EXPECT_EQ(HeartbeatsReceived(), 1);
    // 52 frames of 0.02 s make 1.04 s, enough for one interval of 1 s but not for two.
    Step(52);  // just over one second of game time
    ASSERT_TRUE(Settled());
    EXPECT_EQ(HeartbeatsReceived(), 2);
    EXPECT_TRUE(Timer().IsRunning());
}

TEST_F(HeartbeatTest, NoHeartbeatWhilePausedWithTimeScaleZero) {
    Launch();
    heartbeat->SetHeartbeatTime(1.0f);
    heartbeat->StartHeartbeat();
    ASSERT_TRUE(Settled());
    dh::Time::timeScale = 0.0f;
    // 150 frames would be 3 s, or three intervals, if the timer ignored the time scale.
    Step(150);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(HeartbeatsReceived(), 1);
    dh::Time::timeScale = 1.0f;
    Step(52);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(HeartbeatsReceived(), 2);
}

TEST_F(HeartbeatTest, SwitchesOffSendNothingAndNeverOpenTheForm) {
    // App type 0 turns the switches off, and all three entry points must then return without
    // queueing a request.
    Launch(0);
    heartbeat->StartHeartbeat();
    heartbeat->SendHeartbeat();
    heartbeat->HeartbeatVerify();
    EXPECT_EQ(dh::Framework::WebRequest().PendingCount(), 0);
    EXPECT_FALSE(Timer().IsRunning());
    Step(100);
    EXPECT_EQ(heartbeat->NetworkTipsFormId(), HeartbeatComponent::NoForm);
    EXPECT_EQ(HeartbeatsReceived(), 0);
}

TEST_F(HeartbeatTest, FailedHeartbeatWithSuccessfulVerificationKeepsRunning) {
    Launch();
    // The fault counts for one request and the region route stays healthy, so the verification
    // succeeds.
    ArmFault("heartbeat", "fail");
    heartbeat->StartHeartbeat();
    SettleFully();
    EXPECT_TRUE(heartbeat->IsSecond());  // the verification went out
    EXPECT_EQ(heartbeat->NetworkTipsFormId(), HeartbeatComponent::NoForm);
    EXPECT_EQ(dh::Framework::UI().Count(), 0);
    EXPECT_TRUE(Timer().IsRunning());
    EXPECT_TRUE(valid.empty());
}

TEST_F(HeartbeatTest, DoubleFailureOpensTheTipsFormOnceAndALaterSuccessReportsValid) {
    Launch();
    ArmFault("heartbeat", "fail");
    // Both routes must fail once: the first fault hits the heartbeat, the second the verification
    // that follows it.
    ArmFault("region", "fail");
    heartbeat->StartHeartbeat();
    SettleFully();
    EXPECT_FALSE(Timer().IsRunning());
    const int form = heartbeat->NetworkTipsFormId();
    ASSERT_GE(form, 0);
    EXPECT_TRUE(dh::Framework::UI().HasUIForm(form));
    // Opening the form raises no event; an event comes only from an outcome reached while the form
    // is already open.
    EXPECT_TRUE(valid.empty());

    // The retry fails twice again: only Valid false, no second form.
    ArmFault("heartbeat", "fail");
    ArmFault("region", "fail");
    heartbeat->SendHeartbeat();
    SettleFully();
    EXPECT_EQ(valid, std::vector<bool>{false});
    EXPECT_EQ(dh::Framework::UI().Count(), 1);
    EXPECT_EQ(heartbeat->NetworkTipsFormId(), form);

    // Both faults are used up by now, so this heartbeat succeeds, reports true and resets the form
    // id.
    heartbeat->SendHeartbeat();
    SettleFully();
    EXPECT_EQ(valid, (std::vector<bool>{false, true}));
    EXPECT_EQ(heartbeat->NetworkTipsFormId(), HeartbeatComponent::NoForm);
}

TEST_F(HeartbeatTest, ServiceThatIsGoneOpensTheForm) {
    // The service still runs, but both addresses point to port 1, where connections are expected
    // to be refused.
    Launch(
        1,
        {{"SwUrl", "http://127.0.0.1:1/"}, {"UseRemoteServer", true}, {"HeartbeatVerifyURL", "http://127.0.0.1:1/v"}});
    heartbeat->StartHeartbeat();
    SettleFully();
    EXPECT_GE(heartbeat->NetworkTipsFormId(), 0);
    EXPECT_TRUE(log->Contains("HeartbeatComponent: 心跳验证失败"));
}

TEST_F(HeartbeatTest, TimedOutHeartbeatAndVerificationOpenTheForm) {
    Launch();
    // The 0.3 s limit is well below the 1500 ms delay, so both requests time out. It also applies
    // to the two requests that arm the faults.
    dh::Framework::WebRequest().SetTimeout(0.3f);
    ArmFault("heartbeat", "delay", 1, 1500);
    ArmFault("region", "delay", 1, 1500);
    heartbeat->StartHeartbeat();
    SettleFully();
    EXPECT_GE(heartbeat->NetworkTipsFormId(), 0);
}

TEST_F(HeartbeatTest, IntervalOfZeroIsRefused) {
    Launch();
    heartbeat->SetHeartbeatTime(0.0f);
    // The refused value leaves the 1000 s set by Launch in place.
    EXPECT_FLOAT_EQ(Timer()._cdTime, 1000.0f);
    EXPECT_TRUE(log->Contains(dh::LogLevel::Warning, "DefaultHeartbeatHelper: 心跳间隔无效"));
}

TEST_F(HeartbeatTest, WorkerLivesOnItsOwnObjectUnderTheRoot) {
    Launch();
    const dh::GameObject& worker = Timer().GetGameObject();
    EXPECT_EQ(worker.Name(), "Heartbeat Helper");
    EXPECT_EQ(worker.Parent(), root);
    ASSERT_NE(switches->Manager().SwitchHelper(), nullptr);
    EXPECT_EQ(dynamic_cast<const dh::Component*>(switches->Manager().SwitchHelper())->GetGameObject().Name(),
              "Switch Helper");
}

}  // namespace
}  // namespace KorvelGame::test
