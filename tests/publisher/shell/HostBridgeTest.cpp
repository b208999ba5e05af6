/*
 * Tests both directions of the link between game and host. PlatformAndroid turns game requests
 * into host calls, and AppMsgReceiver turns the host's text messages into framework events. Events
 * are queued, so a test subscribes with Collect first, triggers the message and then steps the
 * world before it looks at the results. DesktopHost stands in for the phone: its profile decides
 * the answers and it records the calls it gets. Several tests install no host at all, to check the
 * fallback answers.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/framework/DataTableManager.h"
#include "platform/framework/UIFormManager.h"
#include "platform/host/DesktopHost.h"
#include "publisher/shell/AppMsgReceiver.h"
#include "publisher/shell/AssetUtility.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/GameEntry.h"
#include "publisher/shell/LoginCompleteEventArgs.h"
#include "publisher/shell/PlatformAndroid.h"
#include "publisher/shell/PrivacyEventArgs.h"
#include "publisher/shell/RewardedVideoAdEventArgs.h"
#include "publisher/shell/ShowSplashAdFinishedEventArgs.h"

namespace KorvelGame::test {
namespace {

// Builds the root object with the receiver on it, because host messages are delivered to that
// object. No host is installed here; a test that needs one installs it with its own profile.
class HostBridgeTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        dh::GameObject* root = dh::GameObject::Create("App Kernel");
        root->AddComponent<GameEntry>();
        receiver = root->AddComponent<AppMsgReceiver>();
    }
    // Gives the arguments of the first recorded call of the method. The marker text keeps a call
    // without arguments, which gives an empty list, apart from a call that was not made.
    std::vector<std::string> HostCalls(const dh::DesktopHost& host, const std::string& method) const {
        for (const auto& call : host.Calls())
            if (call.method == method) return call.args;
        return {"<not called>"};
    }
    AppMsgReceiver* receiver = nullptr;
    PlatformAndroid android;
};

TEST_F(HostBridgeTest, OnLoginReadsTrueInAnyCaseAndEverythingElseAsFalse) {
    auto& logins = Collect<LoginCompleteEventArgs>();
    // Only the word "true" counts, whatever its case. "1" is read as false, like the empty text.
    for (const char* arg : {"true", "TRUE", "True", "1", "false", "", "yes"}) receiver->OnLogin(arg);
    EXPECT_TRUE(logins.empty()) << "delivered in a later framework update";
    Step();
    ASSERT_EQ(logins.size(), 7u);
    const std::vector<bool> expected{true, true, true, false, false, false, false};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(logins[i].Success, expected[i]) << i;
}

TEST_F(HostBridgeTest, PrivacyAndSplashMessagesBecomeTheirEvents) {
    auto& privacy = Collect<PrivacyEventArgs>();
    auto& splash = Collect<ShowSplashAdFinishedEventArgs>();
    // The argument plays no part here: the message itself means that the player agreed.
    receiver->OnPrivacyAgreed("anything");
    receiver->OnSplashAdFinish("True");
    receiver->OnSplashAdFinish("0");
    Step();
    ASSERT_EQ(privacy.size(), 1u);
    EXPECT_TRUE(privacy[0].IsAgree);
    ASSERT_EQ(splash.size(), 2u);
    EXPECT_TRUE(splash[0].IsFinished);
    EXPECT_FALSE(splash[1].IsFinished);
}

TEST_F(HostBridgeTest, RewardsArriveOneFrameAfterTheHostsMessage) {
    auto& rewards = Collect<RewardedVideoAdEventArgs>();
    auto& logins = Collect<LoginCompleteEventArgs>();
    dh::HostProfile profile;
    profile.ads = true;
    dh::DesktopHost::Install(profile);
    android.ShowRewardedVideoAd("coins");
    // The login serves as a reference for the timing. It is requested after the reward, yet its
    // event is seen first, because the receiver holds a reward back for one more frame.
    android.Login({});
    Step();  // both messages arrive in this frame
    EXPECT_EQ(logins.size(), 1u);
    EXPECT_TRUE(rewards.empty());
    Step();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(rewards[0].IsSuccess);
    EXPECT_EQ(rewards[0].Args, "coins");
}

TEST_F(HostBridgeTest, RewardReportsWithoutAnItemAreIgnored) {
    // A report without an item gives no event, whether it tells of success or failure. Three steps
    // leave enough frames for the delayed rewards, so the two empty reports would have shown up by
    // now.
    auto& rewards = Collect<RewardedVideoAdEventArgs>();
    receiver->OnRewardedVideoAdSuccess("");
    receiver->OnRewardedVideoAdFail("");
    receiver->OnRewardedVideoAdFail("life");
    Step(3);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_FALSE(rewards[0].IsSuccess);
    EXPECT_EQ(rewards[0].Args, "life");
}

TEST_F(HostBridgeTest, HostMessagesReachTheReceiverThroughTheRoot) {
    auto& logins = Collect<LoginCompleteEventArgs>();
    dh::DesktopHost::Install({});
    android.Login({});
    // Unlike a direct call of the receiver, the login goes through the host here, and two steps
    // cover both the message and the event it raises.
    Step(2);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_TRUE(logins[0].Success);
}

TEST_F(HostBridgeTest, WithoutAHostTheLoginReportsSuccessAndTheGameQuitsByItself) {
    auto& logins = Collect<LoginCompleteEventArgs>();
    // With nobody to answer, the platform reports the login as successful itself; otherwise a game
    // waiting for this event would not move on.
    android.Login({});
    Step();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_TRUE(logins[0].Success);
    EXPECT_TRUE(android.AllowVexelQuit());
    EXPECT_TRUE(android.Quit());
    // Without a host the quit request goes to the application itself.
    EXPECT_TRUE(dh::Application::QuitRequested());
    EXPECT_EQ(android.GetAppLanguage(), dh::Language::ChineseSimplified);
    EXPECT_FALSE(android.SwitchEnable());
}

TEST_F(HostBridgeTest, AHostThatForbidsQuittingIsAskedToQuit) {
    dh::HostProfile profile;
    // In this test the value 1 makes AllowVexelQuit answer false, so the quit goes to the host
    // instead of the application.
    profile.allowQuit = 1;
    auto host = dh::DesktopHost::Install(profile);
    EXPECT_FALSE(android.AllowVexelQuit());
    EXPECT_TRUE(android.Quit());
    // An empty list means that the host was asked to quit, with no arguments; a missing call would
    // give the marker text.
    EXPECT_EQ(HostCalls(*host, "Quit"), std::vector<std::string>{});
}

TEST_F(HostBridgeTest, TheAppTypeIsAskedOnlyDuringTheFirstThirtySeconds) {
    EXPECT_EQ(android.GetAppType(), 0) << "no host: stored as 0";
    // 31 frames of one second each take the clock past the thirty-second window. The host
    // installed afterwards would answer 1, but it is no longer asked and the stored 0 stays.
    Step(31, 1.0f);
    dh::HostProfile profile;
    profile.appType = 1;
    auto host = dh::DesktopHost::Install(profile);
    EXPECT_EQ(android.GetAppType(), 0);
    EXPECT_FALSE(android.SwitchEnable());
    EXPECT_EQ(HostCalls(*host, "GetAppType"), std::vector<std::string>{"<not called>"});
}

TEST_F(HostBridgeTest, EarlyAppTypeAnswersAreParsedAndStored) {
    dh::HostProfile profile;
    profile.appType = 1;
    dh::DesktopHost::Install(profile);
    EXPECT_EQ(android.GetAppType(), 1);
    EXPECT_TRUE(android.SwitchEnable());
    // Replacing the host inside the window shows that an earlier answer of 1 is not kept as final:
    // the new host is asked and its answer takes over.
    dh::DesktopHost::Install({});
    EXPECT_EQ(android.GetAppType(), 0) << "still inside the window: asked again";
}

TEST_F(HostBridgeTest, CallsSendTheirArgumentsInOrder) {
    auto host = dh::DesktopHost::Install({});
    EXPECT_TRUE(android.ShowNativeAd(true, false));
    EXPECT_TRUE(android.ShowToast("hello", 2.0f));
    EXPECT_TRUE(android.ShowRewardedVideoAd("coins"));
    android.HideBannerAd(true);
    android.LoopAd(false);
    EXPECT_TRUE(android.ContactCustomerService());
    // This call returns false with the default profile, unlike the other calls here whose result
    // is checked.
    EXPECT_FALSE(android.ShowPushGrid9Ad(true));
    // Booleans travel as the texts "true" and "false", so their order in the list is what tells
    // the two flags apart.
    EXPECT_EQ(HostCalls(*host, "ShowNativeAd"), (std::vector<std::string>{"true", "false"}));
    EXPECT_EQ(HostCalls(*host, "ShowToast"), (std::vector<std::string>{"hello"})) << "the duration is not sent";
    EXPECT_EQ(HostCalls(*host, "ShowRewardedVideoAd"), (std::vector<std::string>{"coins"}));
    EXPECT_EQ(HostCalls(*host, "HideBannerAd"), (std::vector<std::string>{"true"}));
    EXPECT_EQ(HostCalls(*host, "SetLoopAdState"), (std::vector<std::string>{"false"}));
    EXPECT_EQ(HostCalls(*host, "ShowContact"), std::vector<std::string>{});
}

TEST_F(HostBridgeTest, LanguageCodesMapToLanguages) {
    struct Case {
        int code;
        dh::Language expected;
    };
    // The code 999 stands for one without a mapping, which falls back to simplified Chinese. That
    // is also the language given when no host is installed.
    for (const Case& c :
         {Case{0, dh::Language::ChineseSimplified}, Case{28, dh::Language::Korean}, Case{14, dh::Language::English},
          Case{9, dh::Language::ChineseTraditional}, Case{999, dh::Language::ChineseSimplified}}) {
        dh::HostProfile profile;
        profile.language = c.code;
        dh::DesktopHost::Install(profile);
        EXPECT_EQ(android.GetAppLanguage(), c.expected) << c.code;
    }
}

TEST_F(HostBridgeTest, AFailedLaterPrivacyPageOpensTheGamesOwnForm) {
    // The game's own form is looked up in the UIForm table, so the table has to be loaded, and the
    // step done, before a page can fall back to it.
    dh::Framework::DataTable().LoadDataTable(AssetUtility::GetDataRowClass("UIForm"),
                                             AssetUtility::GetDataTableAsset("UIForm"));
    Step();
    dh::HostProfile profile;
    profile.failingCalls = {"PrivacyPolicy"};
    dh::DesktopHost::Install(profile);
    // The second argument marks the first showing. The host call fails both times and both results
    // are false, but only the later showing opens the form in its place.
    EXPECT_FALSE(android.PrivacyPolicy("privacy", true));
    EXPECT_FALSE(dh::Framework::UI().IsLoadingUIForm("UI/UIForms/PrivacyForm")) << "the first showing opens nothing";
    EXPECT_FALSE(android.PrivacyPolicy("privacy", false));
    EXPECT_TRUE(dh::Framework::UI().IsLoadingUIForm("UI/UIForms/PrivacyForm"));
}

TEST_F(HostBridgeTest, WithoutSimulatedAdsTheSplashDialogFinishesAtOnce) {
    auto& splash = Collect<ShowSplashAdFinishedEventArgs>();
    // The finished event must come even when no simulated ad is shown, since code waiting for the
    // end of the splash has nothing else to go by.
    EXPECT_TRUE(android.SimulatedAds().ShowSimSplashAdDialog("splash", std::nullopt));
    Step();
    ASSERT_EQ(splash.size(), 1u);
    EXPECT_TRUE(splash[0].IsFinished);
}

}  // namespace
}  // namespace KorvelGame::test
