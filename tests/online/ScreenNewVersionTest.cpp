/*
 * Follows the menu's version check from a published version to the notice and its closing, on the
 * shipped menu objects and the local service. A test publishes a version, arms a fault or stops
 * the service, then opens the menu parts and steps the world until the notice shows or the check
 * has removed itself. A showing notice holds the time scale at 0 and pauses the audio until it is
 * closed. Addresses passed to the opener are collected in a list, so the buttons can be checked by
 * what they hand on.
 */
#include <gtest/gtest.h>

#include "online/ScreenNewVersion.h"
#include "online/UrlOpener.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/online/OnlineFixture.h"

namespace dh::test {
namespace {

class ScreenNewVersionTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        StartService();
        // The lambda holds this fixture, so the opener is valid only while the test object lives.
        UrlOpener::SetOpener([this](const std::string& url) { opened.push_back(url); });
    }

    // Posts to the running service, so it has to come before any Stop().
    void Publish(const std::string& version, const std::string& url) {
        ASSERT_TRUE(Post("admin/version", {{"game", "deadhall"}, {"version", version}, {"url", url}}).success);
    }

    // The menu's shipped version check and its notice, with the vignette drawn over the notice.
    void Open() {
        LoadMenuParts({"Canvas/Version Notice", "Canvas/Vignette", "Canvas/Menu/Screens/Главное меню/Version Check"});
        holder = GameObject::Find("Version Check");
        ASSERT_NE(holder, nullptr);
        check = holder->GetComponent<ScreenNewVersion>();
        ASSERT_NE(check, nullptr);
        notice = check->screenNotice.Get();
        ASSERT_NE(notice, nullptr);
        ASSERT_FALSE(notice->ActiveSelf());
        // Lets the check start: it sends its request or, on a later opening, closes itself within
        // this step.
        Step();
    }

    // The check removes only its component and the holder stays, so the holder can still be asked.
    // Once this is true, `check` must not be used.
    bool Gone() const { return holder->GetComponent<ScreenNewVersion>() == nullptr; }

    GameObject* notice = nullptr;
    GameObject* holder = nullptr;
    ScreenNewVersion* check = nullptr;
    std::vector<std::string> opened;
};

TEST_F(ScreenNewVersionTest, ANewerVersionPausesTheGameUnderTheNotice) {
    Publish("1.5", "https://downloads.example/deadhall-1.5.apk");
    // Different from the default 1, so the test can tell whether closing restores the former value
    // or just sets 1.
    Time::timeScale = 0.75f;
    Open();
    EXPECT_TRUE(log->Contains("1.4"));
    ASSERT_TRUE(StepUntil([&] { return ScreenNewVersion::IsShow(); }));
    EXPECT_EQ(check->apkVersion, "1.5");
    EXPECT_EQ(check->apkURL, "https://downloads.example/deadhall-1.5.apk");
    EXPECT_TRUE(notice->ActiveSelf());
    // Later children of a canvas are drawn on top, so the notice has to move to the end to lie
    // above the vignette.
    EXPECT_EQ(notice->Parent()->Children().back().get(), notice);
    EXPECT_EQ(check->text->text, "1.5");
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(AudioListener::Pause());

    check->buttonOpenURL->Press();
    check->buttonOpenGoogle->Press();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://downloads.example/deadhall-1.5.apk", check->googlePlayURL}));
    EXPECT_TRUE(check->googlePlayURL.starts_with("https://")) << check->googlePlayURL;

    // The step after closing carries out the removals, so the notice and the check are looked up
    // only then.
    check->buttonClose->Press();
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale, 0.75f);
    EXPECT_FALSE(AudioListener::Pause());
    EXPECT_EQ(GameObject::Find("Version Notice"), nullptr);
    EXPECT_TRUE(Gone());
}

TEST_F(ScreenNewVersionTest, TheSameOrAnOlderVersionShowsNothing) {
    // 1.4 equals the running version. 1.3.9 is older because 3 is below 4 in the second place; its
    // extra third number does not matter.
    for (const char* version : {"1.4", "1.3.9"}) {
        SCOPED_TRACE(version);
        Publish(version, "https://downloads.example/old.apk");
        Open();
        ASSERT_TRUE(StepUntil([&] { return Gone(); }));
        EXPECT_FALSE(ScreenNewVersion::IsShow());
        EXPECT_EQ(Time::timeScale, 1.0f);
        // The service answers an empty body, which is not worth a log line.
        EXPECT_FALSE(log->Contains("ScreenNewVersion.error:"));
    }
}

TEST_F(ScreenNewVersionTest, AnUnexpectedAnswerIsLoggedWithTheError) {
    // Armed before Open(), which sends the request. The log line then holds the HTTP error, a line
    // break and the page's text.
    ArmFault("version", "fail");
    Open();
    ASSERT_TRUE(StepUntil([&] { return Gone(); }));
    EXPECT_TRUE(log->Contains("ScreenNewVersion.error:HTTP 500\n<html>"));
    EXPECT_FALSE(ScreenNewVersion::IsShow());
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(ScreenNewVersionTest, AServerDownShowsNothing) {
    // Stopped before the menu is loaded, so its addresses point to a closed port.
    service.Stop();
    Open();
    ASSERT_TRUE(StepUntil([&] { return Gone(); }));
    EXPECT_FALSE(ScreenNewVersion::IsShow());
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(ScreenNewVersionTest, AVersionWithoutAnAddressStillShows) {
    Publish("2.0", "");
    Open();
    // The version alone decides whether the notice shows; the address is judged only when it is to
    // be opened.
    ASSERT_TRUE(StepUntil([&] { return ScreenNewVersion::IsShow(); }));
    EXPECT_EQ(check->apkVersion, "2.0");
    EXPECT_EQ(check->apkURL, "");
    check->OpenURL();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log->Contains("OpenURL: not a web address: "));
}

TEST_F(ScreenNewVersionTest, TheSecondOpeningClosesAtOnceWithoutARequest) {
    Publish("1.5", "https://downloads.example/deadhall-1.5.apk");
    Open();
    ASSERT_TRUE(StepUntil([&] { return ScreenNewVersion::IsShow(); }));
    check->Close();
    Step();
    service.Stop();  // a request now would fail and be logged

    Open();
    EXPECT_TRUE(Gone());
    EXPECT_EQ(GameObject::Find("Version Notice"), nullptr);
    // Time enough for a request to fail and be logged, so a missing log line shows that none was
    // sent.
    Step(20);
    EXPECT_FALSE(log->Contains("ScreenNewVersion.error:"));
    EXPECT_EQ(Time::timeScale, 1.0f);
}

}  // namespace
}  // namespace dh::test
