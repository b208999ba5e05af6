/*
 * Drives the advertisement component against a recording host and checks which platform calls game
 * moments lead to. Launch builds the publisher root for one test, NewCalls lists the host calls
 * made since it was last used, and reward events are gathered as short strings. Most tests launch,
 * discard the start-up calls with a bare NewCalls, trigger a moment and compare the exact list.
 * Steps between triggers let cooldowns run out and queued events arrive.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/framework/EventPool.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/AdMoments.h"
#include "publisher/services/SceneModeNativeAd.h"
#include "publisher/services/VideoIcon.h"
#include "publisher/shell/AppMsgReceiver.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/GameEntry.h"
#include "publisher/shell/LoginCompleteEventArgs.h"
#include "publisher/shell/PlatformAndroid.h"
#include "publisher/shell/RewardedVideoAdEventArgs.h"
#include "tests/publisher/services/PublisherFixture.h"

namespace KorvelGame::test {
namespace {

using nlohmann::json;

class AdComponentTest : public PublisherFixture {
protected:
    // Must run first in a test, since it creates the root that ads, host and the event system come
    // from. Build info, platform and app type have to be settled before that, because the
    // component reads them from the root it starts on.
    void Launch(json buildInfo = json::object(), GamePlatform platform = GamePlatform::Android, int appType = 0) {
        Root setup;
        setup.buildInfo = std::move(buildInfo);
        setup.platform = platform;
        setup.host.appType = appType;
        MakeRoot(setup);
        // The subscription is made after MakeRoot, when the event system exists. A reward for
        // "coins" is kept as "success coins" or "fail coins", so one string checks both result and
        // argument.
        GameEntry::Event().Subscribe<RewardedVideoAdEventArgs>([this](dh::Object*, const RewardedVideoAdEventArgs& e) {
            rewards.push_back((e.IsSuccess ? "success " : "fail ") + e.Args);
        });
    }

    // The host calls since the last look, "Method(arg, arg)".
    std::vector<std::string> NewCalls() {
        std::vector<std::string> calls;
        for (std::size_t i = seen; i < host->Calls().size(); ++i) {
            const auto& call = host->Calls()[i];
            std::string text = call.method + "(";
            for (std::size_t a = 0; a < call.args.size(); ++a) text += (a ? ", " : "") + call.args[a];
            calls.push_back(text + ")");
        }
        // Moving the mark makes each call show up in one result only. It is also why calling this
        // and ignoring the result clears the start-up calls.
        seen = host->Calls().size();
        return calls;
    }

    std::vector<std::string> rewards;
    std::size_t seen = 0;
};

TEST_F(AdComponentTest, StartMakesTheAndroidBridgeForEveryPlatformButIOSAndFindsTheReceiver) {
    // A mini game platform still gets the Android bridge, and IsMiniGame stays false. IsPlatform
    // compares the configured platform, not the class of the bridge.
    Launch(json::object(), GamePlatform::OppoMiniGame);
    EXPECT_NE(dynamic_cast<PlatformAndroid*>(ads->CurrentGamePlatform()), nullptr);
    EXPECT_FALSE(ads->IsMiniGame());
    AppMsgReceiver* receiver = root->GetComponent<AppMsgReceiver>();
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(ads->GetAppMsgReceiver(), receiver);
    EXPECT_TRUE(ads->IsPlatform(GamePlatform::OppoMiniGame));
    EXPECT_FALSE(ads->IsPlatform(GamePlatform::Android));
}

TEST_F(AdComponentTest, WithoutABridgeRequestsFailSafelyAndTheLoginGoesOn) {
    // iOS is the one platform here for which no bridge is made, so requests return false and log a
    // warning.
    Launch(json::object(), GamePlatform::IOS);
    std::vector<bool> logins;
    GameEntry::Event().Subscribe<LoginCompleteEventArgs>(
        [&logins](dh::Object*, const LoginCompleteEventArgs& e) { logins.push_back(e.Success); });
    EXPECT_EQ(ads->CurrentGamePlatform(), nullptr);
    EXPECT_FALSE(ads->ShowNativeAd(true, true));
    EXPECT_FALSE(ads->SwitchEnable());
    EXPECT_FALSE(ads->IsMiniGame());
    EXPECT_TRUE(log->Contains(dh::LogLevel::Warning, "AdComponent: 没有平台桥接, 无法执行 ShowNativeAd"));
    ads->Login({});
    // The login result comes through the event system and needs frames to arrive. It is a success
    // even without a bridge, so the start of the game is not held up.
    Step(2);
    EXPECT_EQ(logins, std::vector<bool>{true});
}

TEST_F(AdComponentTest, LoopSettingsIgnoreNegativeValuesAndAddUpByType) {
    Launch();
    // The values are running sums, as a roll from 0 to 99 would be compared with them: native 70,
    // then 70 + 10 = 80, then 80 + 20 = 100. An unknown type gives the full sum.
    EXPECT_EQ(ads->GetLoopRatioByType(AdLoopType::Native), 70);
    EXPECT_EQ(ads->GetLoopRatioByType(AdLoopType::Interstitial), 80);
    EXPECT_EQ(ads->GetLoopRatioByType(AdLoopType::Reward), 100);
    EXPECT_EQ(ads->GetLoopRatioByType(static_cast<AdLoopType>(9)), 100);
    EXPECT_EQ(ads->AdLoopInterval(), 99999);
    ads->SetLoopRatioNativeAd(-5);
    ads->SetAdLoopInterval(-1);
    EXPECT_EQ(ads->LoopRatioNativeAd(), 70);
    EXPECT_EQ(ads->AdLoopInterval(), 99999);
    ads->SetLoopRatioNativeAd(50);
    // Zero is a valid share, unlike a negative one. With only native left at 50, each sum is 50 +
    // 0 + 0.
    ads->SetLoopRatioInterstitialAd(0);
    ads->SetLoopRatioRewardedAd(0);
    for (AdLoopType type : {AdLoopType::All, AdLoopType::Native, AdLoopType::Interstitial, AdLoopType::Reward})
        EXPECT_EQ(ads->GetLoopRatioByType(type), 50);
}

TEST_F(AdComponentTest, AppTypeIsAskedOnceAndKept) {
    Launch(json::object(), GamePlatform::Android, 2);
    EXPECT_EQ(ads->GetAppType(), 2);
    EXPECT_TRUE(ads->IsSea());
    EXPECT_TRUE(ads->IsOverseas());
    // This first look covers the start-up too, so the count of one includes any question asked
    // while the component started.
    std::vector<std::string> calls = NewCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "GetAppType()"), 1);
}

TEST_F(AdComponentTest, SimulatedRewardIsReportedAsASuccessAfterTheFrame) {
    Launch({{"TestMode", true}, {"SimAd", false}});
    EXPECT_TRUE(ads->ShowRewardedVideoAd("coins"));
    EXPECT_EQ(NewCalls(), std::vector<std::string>{"ShowRewardedVideoAd(coins)"});
    // The request returns true before any reward exists; the event follows in a later frame, so
    // callers cannot expect it on return.
    EXPECT_TRUE(rewards.empty());
    Step(3);
    // The desktop host has no advertisements and reports its own failure as well.
    EXPECT_EQ(std::count(rewards.begin(), rewards.end(), "success coins"), 1);
}

// With SimAd on, the component must not report the success itself, or the player could be rewarded
// before the dialog is answered.
TEST_F(AdComponentTest, SimulatedAdvertisementsLeaveTheRewardToTheDialog) {
    Launch({{"TestMode", true}, {"SimAd", true}});
    ads->ShowRewardedVideoAd("coins");
    Step(3);
    EXPECT_EQ(std::count(rewards.begin(), rewards.end(), "success coins"), 0);
}

TEST_F(AdComponentTest, StoreOpenedTwiceWithinASecondMakesOneNativeRequest) {
    Launch();
    NewCalls();
    AdMoments::StoreOpened();
    AdMoments::StoreOpened();
    EXPECT_EQ(NewCalls(), std::vector<std::string>{"ShowNativeAd(true, true)"});
    // Enough frames for the store's cooldown to run out, so the same moment asks again.
    Step(55);
    AdMoments::StoreOpened();
    EXPECT_EQ(NewCalls(), std::vector<std::string>{"ShowNativeAd(true, true)"});
}

TEST_F(AdComponentTest, MenuScreensHideFirstAndOnlySettingsAndResultAskWithoutLimit) {
    Launch();
    NewCalls();
    const std::pair<const char*, const char*> screens[] = {{"Настройки", "ShowNativeAd(false, true)"},
                                                           {"Результат", "ShowNativeAd(false, true)"},
                                                           {"Магазин", "ShowNativeAd(true, true)"}};
    for (const auto& [screen, request] : screens) {
        AdMoments::MenuScreenShown(screen);
        // Both kinds are hidden before the new request; the other order would hide the
        // advertisement just asked for. The first argument is false for settings and result and
        // true for the shop.
        EXPECT_EQ(NewCalls(), (std::vector<std::string>{"HideBannerAd(true)", "HideNativeAd(true)", request}))
            << screen;
        // Without this pause the cooldown could drop the request of the next screen.
        Step(55);
    }
}

TEST_F(AdComponentTest, PauseHasTheShortCooldownAndHidingIsNeverThrottled) {
    Launch();
    NewCalls();
    AdMoments::GamePaused();
    AdMoments::LevelCompleteTitleShown();  // same key, dropped
    EXPECT_EQ(NewCalls(), std::vector<std::string>{"ShowNativeAd(false, true)"});
    // Twelve frames are enough here, against the 55 used for the store. The result screen may then
    // ask again.
    Step(12);
    AdMoments::ResultScreenStarted();
    EXPECT_EQ(NewCalls(), std::vector<std::string>{"ShowNativeAd(false, true)"});
    AdMoments::HideAds();
    // Hiding twice in one frame sends both pairs of calls, as a dropped hide would leave an
    // advertisement on screen.
    AdMoments::HideAds();
    EXPECT_EQ(NewCalls(), (std::vector<std::string>{"HideBannerAd(true)", "HideNativeAd(true)", "HideBannerAd(true)",
                                                    "HideNativeAd(true)"}));
}

TEST_F(AdComponentTest, SceneMarkerAsksForANativeAdvertisementWhenItStarts) {
    Launch();
    NewCalls();
    dh::GameObject::Create("Menu")->AddComponent<SceneModeNativeAd>();
    // The marker asks when it starts, which takes a frame after it is added.
    Step();
    EXPECT_EQ(NewCalls(), std::vector<std::string>{"ShowNativeAd(true, true)"});
}

TEST_F(AdComponentTest, RewardIconsAreShownOnlyWhenEnabled) {
    Launch();
    dh::GameObject* hidden = dh::GameObject::Create("Icon");
    hidden->AddComponent<VideoIcon>();
    EXPECT_FALSE(hidden->ActiveSelf());
    // The icon reads this flag while it is being added, with no frame in between, so it has to be
    // set before the second icon is made.
    ads->m_RewardIconEnable = true;
    dh::GameObject* shown = dh::GameObject::Create("Icon");
    shown->AddComponent<VideoIcon>();
    EXPECT_TRUE(shown->ActiveSelf());
}

TEST_F(AdComponentTest, WritingTheLoopStateTellsTheHost) {
    Launch();
    NewCalls();
    ads->SetIsLoopAd(true);
    EXPECT_TRUE(ads->IsLoopAd());
    EXPECT_EQ(NewCalls(), std::vector<std::string>{"SetLoopAdState(true)"});
}

}  // namespace
}  // namespace KorvelGame::test
