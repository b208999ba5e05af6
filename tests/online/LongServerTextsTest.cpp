/*
 * Checks that the list status, the submission error and the new version notice cut a huge answer
 * down to what their text box holds, and that the rest is really drawn. The fixture runs a
 * LocalServer in place of the service, and each test points its component's URL there, puts the
 * objects under a canvas and gives the text a fixed box. Once the answer has arrived,
 * ExpectCutAndDrawn checks the length of the text and reads the pixels of the next frame.
 */
#include <gtest/gtest.h>

#include "LocalServer.h"
#include "online/Highscores.h"
#include "online/ScreenNewVersion.h"
#include "online/SendHighscores.h"
#include "online/UrlOpener.h"
#include "platform/render/Display.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTypes.h"
#include "tests/online/OnlineFixture.h"

namespace dh::test {
namespace {

// A server whose every answer carries a megabyte of text after the words each screen
// looks for, drawn on a headless display.
class LongServerTextsTest : public OnlineFixture {
protected:
    static constexpr int width = 320;
    static constexpr int height = 240;

    void SetUp() override {
        RegisterUiTypes();
        OnlineFixture::SetUp();
        ASSERT_TRUE(display.Open(true, width, height));
        UiSystem::Install(*world);
        // 1,048,576 characters without a space or line break, so no word boundary offers a place
        // to cut.
        const std::string megabyte(1 << 20, 'x');
        // The handlers copy the text because they run after SetUp has returned and its local
        // string is gone.
        server.Routes().Post("/highscores", [megabyte](const httplib::Request&, httplib::Response& res) {
            res.set_content("players:" + megabyte, "text/plain");
        });
        server.Routes().Post("/version", [megabyte](const httplib::Request&, httplib::Response& res) {
            res.set_content(ScreenNewVersion::BEGIN + megabyte, "text/plain");
        });
        server.Start();
    }

    void TearDown() override {
        display.Close();
        OnlineFixture::TearDown();
    }

    // Puts a root under a canvas of the display's size and gives a text a 200 x 60 box.
    static void OnCanvas(GameObject& root) {
        RectTransform::Of(root).sizeDelta = {width, height};
        root.AddComponent<Canvas>();
    }
    static void Box(Text& text) {
        RectTransform::Of(text.GetGameObject()).sizeDelta = {200, 60};
        // White glyphs are what the pixel count in ExpectCutAndDrawn looks for.
        text.color = Color::White();
    }

    // The next frame is drawn, and the text shows some of the answer and no more than its box holds.
    void ExpectCutAndDrawn(const Text& text, const std::string& start) {
        // On failure only the first 80 characters are printed, which keeps a megabyte out of the
        // test output.
        EXPECT_EQ(text.text.rfind(start, 0), 0u) << text.text.substr(0, 80);
        EXPECT_LT(text.text.size(), 4000u);
        // The lower bound catches a text cut to almost nothing: "week\nxxxx" has 9 characters, so
        // more than 29 must remain.
        EXPECT_GT(text.text.size(), start.size() + 20);
        Step();
        const std::unique_ptr<Texture2D> frame = display.CaptureTexture();
        ASSERT_NE(frame, nullptr);
        int lit = 0;
        for (const Color& c : frame->GetPixels()) lit += c.r > 0.5f ? 1 : 0;
        EXPECT_GT(lit, 50) << "the text is drawn";
    }

    Display display;
    LocalServer server;
};

TEST_F(LongServerTextsTest, TheListStatusShowsWhatItsBoxHolds) {
    GameObject* holder = GameObject::Create("Lists");
    OnCanvas(*holder);
    List list = MakeList(*holder, "week", "rooms", 3);
    list.list->URL = server.Url("/highscores");
    list.list->showOnLoad = true;
    Box(*list.status);
    Step();
    int answers = 0;
    // The body starts with "players:" but no valid list follows, so the load is expected to end as
    // an error.
    list.list->onLoadError.AddListener([&] { ++answers; });
    list.list->LoadList();
    ASSERT_TRUE(StepUntil([&] { return answers > 0; }));
    ExpectCutAndDrawn(*list.status, "week\nxxxx");
}

TEST_F(LongServerTextsTest, TheSubmissionErrorShowsWhatItsBoxHolds) {
    Form form = MakeForm("rooms", 450);
    OnCanvas(*form.object);
    Box(*form.error);
    // MakeForm has set the address of the service, which isn't started here. The form has already
    // started too, so it must read the URL when Send is pressed.
    form.form->URL = server.Url("/highscores");
    form.name->SetText("Alice");
    form.send->Press();
    ASSERT_TRUE(StepUntil([&] { return form.screenError->ActiveSelf(); }));
    ExpectCutAndDrawn(*form.error, "xxxx");
}

TEST_F(LongServerTextsTest, TheNewVersionNoticeShowsWhatItsBoxHolds) {
    // An opener that does nothing keeps the test from opening a real browser.
    UrlOpener::SetOpener([](const std::string&) {});
    GameObject* menu = GameObject::Create("Menu");
    OnCanvas(*menu);
    GameObject* notice = GameObject::Create("Notice", &menu->GetTransform());
    notice->SetActive(false);
    GameObject* holder = GameObject::Create("Version Check");
    // Kept inactive until URL, game and notice are set, because the check begins by itself once it
    // starts. The notice's buttons stay unset, and it has to open without them.
    holder->SetActive(false);
    auto* check = holder->AddComponent<ScreenNewVersion>();
    check->URL = server.Url("/version");
    check->game = "deadhall";
    check->screenNotice = notice;
    check->text = GameObject::Create("Version", &notice->GetTransform())->AddComponent<Text>();
    Box(*check->text);
    holder->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return notice->ActiveSelf(); }));
    ExpectCutAndDrawn(*check->text, "xxxx");
}

}  // namespace
}  // namespace dh::test
