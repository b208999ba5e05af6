/*
 * Drives the static AndroidHost calls against no host, a host that throws and the desktop
 * simulator, and checks return values, recorded calls, log lines and the messages sent back. A
 * call goes out to the installed activity; its outcome returns later as a named method call on the
 * object "App Kernel", where a logging component collects it. Delivery happens while the world
 * steps, so a test must call Step() before it looks for a message. The installed host is shared by
 * all calls, and installing again replaces it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/host/AndroidHost.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostTypes.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

// Stands on "App Kernel" and writes down the host messages it gets.
class MessageLog : public Behaviour {
public:
    // Entries stand in order of arrival, so comparing the whole list also catches extra or
    // repeated messages.
    std::vector<std::string> seen;
    void OnLogin(std::string arg) { seen.push_back("OnLogin " + arg); }
    void OnSplashAdFinish(std::string arg) { seen.push_back("OnSplashAdFinish " + arg); }
    // The argument is left out of the entry, so the tests do not depend on what it holds.
    void OnPrivacyAgreed(std::string) { seen.push_back("OnPrivacyAgreed"); }
    void OnRewardedVideoAdSuccess(std::string arg) { seen.push_back("OnRewardedVideoAdSuccess " + arg); }
    void OnRewardedVideoAdFail(std::string arg) { seen.push_back("OnRewardedVideoAdFail " + arg); }
    // Messages name their method by a string, so a new handler must also be added here under the
    // exact name the host sends.
    static void Reflect(TypeBuilder<MessageLog>& t) {
        t.Method("OnLogin", &MessageLog::OnLogin)
            .Method("OnSplashAdFinish", &MessageLog::OnSplashAdFinish)
            .Method("OnPrivacyAgreed", &MessageLog::OnPrivacyAgreed)
            .Method("OnRewardedVideoAdSuccess", &MessageLog::OnRewardedVideoAdSuccess)
            .Method("OnRewardedVideoAdFail", &MessageLog::OnRewardedVideoAdFail);
    }
};

class ThrowingActivity : public HostActivity {
public:
    // Throws for every method, so whatever a test gets back was supplied by AndroidHost itself.
    HostCallResult Invoke(const std::string&, const HostArgs&, bool) override { throw std::runtime_error("boom"); }
};

class HostTest : public WorldFixture {
protected:
    // The base sets up the world first, since the receiver is created in it. MessageLog is
    // registered before it is added as a component.
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterHostTypes();
        TypeRegistry::Instance().Register<MessageLog, Behaviour>("Test.MessageLog");
        receiver = GameObject::Create("App Kernel")->AddComponent<MessageLog>();
    }
    // Owned by its game object; once that object is destroyed and a frame has passed, this pointer
    // must not be used.
    MessageLog* receiver = nullptr;
};

// The fallback is the empty value of the requested type: false, 0 or "". The failure shows only as
// a warning that names the method.
TEST_F(HostTest, WithoutAHostEveryCallGivesItsFallback) {
    EXPECT_FALSE(AndroidHost::Call("Login"));
    EXPECT_FALSE(AndroidHost::CallStatic("Login"));
    EXPECT_EQ(AndroidHost::Call<int>("AllowVexelQuit"), 0);
    EXPECT_FALSE(AndroidHost::Call<bool>("InitAdSdkAtFirst"));
    EXPECT_EQ(AndroidHost::Call<std::string>("GetAppType"), "");
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Host call Login failed: no host activity"));
}

TEST_F(HostTest, AHostThatRaisesNeverReachesTheGame) {
    AndroidHost::SetActivity(std::make_shared<ThrowingActivity>());
    EXPECT_FALSE(AndroidHost::Call("ShowSplashAd"));
    EXPECT_EQ(AndroidHost::Call<int>("GetAppLanguage"), 0);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Host call ShowSplashAd failed: the host raised: boom"));
}

TEST_F(HostTest, TheSimulatorAnswersFromItsProfile) {
    // The int appType comes back as a string, 1 as "1", while language and allowQuit come back as
    // ints.
    HostProfile profile;
    profile.appType = 1;
    profile.adSdkFirst = true;
    profile.language = 28;
    profile.allowQuit = 1;
    DesktopHost::Install(profile);
    EXPECT_EQ(AndroidHost::Call<std::string>("GetAppType"), "1");
    EXPECT_TRUE(AndroidHost::Call<bool>("InitAdSdkAtFirst"));
    EXPECT_EQ(AndroidHost::Call<int>("GetAppLanguage"), 28);
    EXPECT_EQ(AndroidHost::Call<int>("AllowVexelQuit"), 1);
    EXPECT_TRUE(AndroidHost::Call("ShowNativeAd", {true, false}));
    // Five calls were made above, yet the record is empty because Install returns a new host.
    const auto& calls = DesktopHost::Install(profile)->Calls();
    EXPECT_TRUE(calls.empty()) << "a new install starts a new record";
}

TEST_F(HostTest, MismatchedCallsFailAsOnTheRealHost) {
    auto host = DesktopHost::Install({});
    // A method is found by its name and argument types together. ShowNativeAd was accepted with
    // two bools in the test above, so a single bool matches nothing.
    EXPECT_FALSE(AndroidHost::Call("ShowNativeAd", {true})) << "missing argument";
    EXPECT_FALSE(AndroidHost::Call("ShowBannerAd", {std::string("true")})) << "argument of another type";
    EXPECT_FALSE(AndroidHost::Call("NoSuchMethod"));
    // GetAppType exists on the activity but not as a static method, so the static call finds
    // nothing.
    EXPECT_FALSE(AndroidHost::CallStatic("GetAppType"));
    EXPECT_FALSE(AndroidHost::Call<bool>("GetAppType")) << "the host returns a string";
    EXPECT_TRUE(
        log->Contains(LogLevel::Warning, "Host call ShowNativeAd failed: no method ShowNativeAd(b) on the activity"));
    // The last call found its method and ran it; only turning the string into a bool failed. The
    // four calls before it matched no method and are not recorded.
    EXPECT_EQ(host->Calls().size(), 1u) << "only GetAppType reached a method";
}

TEST_F(HostTest, ProfileFailingCallsFailWithTheirFallback) {
    HostProfile profile;
    // Calls listed here fail before they are recorded, so Calls() stays empty as well.
    profile.failingCalls = {"Login", "GetAppLanguage"};
    auto host = DesktopHost::Install(profile);
    EXPECT_FALSE(AndroidHost::Call("Login"));
    EXPECT_EQ(AndroidHost::Call<int>("GetAppLanguage"), 0);
    // Several frames pass so that a message sent by mistake would have time to arrive.
    Step(3);
    EXPECT_TRUE(receiver->seen.empty()) << "a failed login sends nothing";
    EXPECT_TRUE(host->Calls().empty());
}

TEST_F(HostTest, MessagesComeBackInALaterFrameNeverInsideTheCall) {
    DesktopHost::Install({});
    // The true result says only that the host took the call; the outcome of the login arrives as a
    // message.
    ASSERT_TRUE(AndroidHost::Call("Login"));
    EXPECT_TRUE(receiver->seen.empty());
    Step();
    EXPECT_EQ(receiver->seen, (std::vector<std::string>{"OnLogin true"}));
}

TEST_F(HostTest, DelaysCountRealTimeEvenWhileTheGameIsPaused) {
    HostProfile profile;
    profile.ads = true;
    profile.delays = {{"ShowSplashAd", 1.0f}};
    auto host = DesktopHost::Install(profile);
    Time::timeScale = 0.0f;
    AndroidHost::Call("ShowSplashAd");
    // 45 frames of 0.02 s make 0.9 s, still short of the 1 s delay; the 10 after them bring it to
    // 1.1 s. With timeScale 0 a delay in game time would never run out.
    Step(45, 0.02f);
    EXPECT_TRUE(receiver->seen.empty());
    Step(10, 0.02f);
    EXPECT_EQ(receiver->seen, (std::vector<std::string>{"OnSplashAdFinish true"}));
    EXPECT_EQ(host->PendingMessages(), 0);
}

TEST_F(HostTest, RewardedVideosReportTheirItem) {
    struct Case {
        bool ads, rewardSuccess;
        const char* expected;
    };
    // Success needs both flags: without ads the video fails even when rewardSuccess is set. The
    // item name comes back in either message.
    for (const Case& c :
         {Case{true, true, "OnRewardedVideoAdSuccess coins"}, Case{true, false, "OnRewardedVideoAdFail coins"},
          Case{false, true, "OnRewardedVideoAdFail coins"}}) {
        HostProfile profile;
        profile.ads = c.ads;
        profile.rewardSuccess = c.rewardSuccess;
        DesktopHost::Install(profile);
        // The receiver is shared by the cases, so each starts with an empty list and expects
        // exactly one message.
        receiver->seen.clear();
        AndroidHost::Call("ShowRewardedVideoAd", {std::string("coins")});
        Step();
        EXPECT_EQ(receiver->seen, (std::vector<std::string>{c.expected}));
    }
}

TEST_F(HostTest, TheFirstPrivacyPageReportsConsent) {
    DesktopHost::Install({});
    // With false as the second argument the page reports nothing; only the call with true brings
    // the message.
    AndroidHost::Call("PrivacyPolicy", {std::string("privacy"), false});
    Step();
    EXPECT_TRUE(receiver->seen.empty());
    AndroidHost::Call("PrivacyPolicy", {std::string("privacy"), true});
    Step();
    EXPECT_EQ(receiver->seen, (std::vector<std::string>{"OnPrivacyAgreed"}));
}

TEST_F(HostTest, QuitEndsTheApplication) {
    DesktopHost::Install({});
    ASSERT_TRUE(AndroidHost::Call("Quit"));
    // The request is visible at once, without a Step, unlike an outcome that comes back as a
    // message.
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(HostTest, AMessageWithoutReceiverIsDroppedWithAWarning) {
    DesktopHost::Install({});
    Destroy(&receiver->GetGameObject());
    // Destroy takes effect in the course of the frame, so this step removes the receiver before
    // the login; the next one tries to deliver the message.
    Step();
    AndroidHost::Call("Login");
    Step();
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Host message OnLogin dropped: no object App Kernel"));
}

TEST_F(HostTest, TheDefaultDesktopProfileShowsAdsAndLogsInAtOnce) {
    auto host = DesktopHost::InstallProfile();
    EXPECT_TRUE(host->Profile().ads) << "the desktop stands in for a host that shows advertisements";
    EXPECT_GT(host->Profile().DelayOf("ShowSplashAd"), 0.0f) << "the splash stand-in stays up a while";
    EXPECT_EQ(AndroidHost::Call<std::string>("GetAppType"), "0");
    EXPECT_FALSE(AndroidHost::Call<bool>("InitAdSdkAtFirst"));
    AndroidHost::Call("Login");
    Step();
    EXPECT_EQ(receiver->seen, (std::vector<std::string>{"OnLogin true"}));
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Desktop host"));
}

TEST_F(HostTest, ABadProfileFallsBackToTheDefaultHost) {
    std::string error;
    // The field is spelled appType, so "apptype" counts as unknown. It is refused with an error
    // text instead of being ignored, which would hide a typing mistake in a profile.
    EXPECT_FALSE(HostProfile::FromJson(nlohmann::json{{"apptype", 1}}, "p.json", error));
    EXPECT_NE(error.find("unknown field 'apptype'"), std::string::npos) << error;
    // A missing profile is logged as an error, but a host is installed all the same and answers
    // with the default type "0".
    auto host = DesktopHost::InstallProfile("no-such-profile");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "not found; using the default host"));
    EXPECT_EQ(AndroidHost::Call<std::string>("GetAppType"), "0");
    EXPECT_FALSE(HostProfile::Load("../secrets", error));
}

}  // namespace
}  // namespace dh::test
