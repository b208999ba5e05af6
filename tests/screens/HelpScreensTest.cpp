/*
 * Tests the help side of the menus: the paged tutorial, the game mode chooser, the falling flakes
 * and the shared screenshot. Most tests build a component on an inactive object, fill its fields
 * and then activate it, so that it wakes with everything in place. From there they press buttons
 * through onClick, step the world and read the visible state. The base fixture owns the generated
 * pictures; the share tests add a display and a camera, because they need real pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "run/SimpleLocalisation.h"
#include "screens/ScreensTypes.h"
#include "screens/help/GameModeHelp.h"
#include "screens/help/HowToPlay.h"
#include "screens/help/ShareImage.h"
#include "screens/help/Showfall.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class HelpScreensTest : public WorldFixture {
protected:
    void SetUp() override {
        RegisterScreensTypes();
        WorldFixture::SetUp();
    }
    // Returns a plain pointer to a sprite that the fixture owns. Texture and sprite sit on the
    // heap behind unique_ptr, so earlier pointers stay valid when the vectors grow.
    Sprite* MakePicture() {
        textures.push_back(std::make_unique<Texture2D>(4, 4));
        sprites.push_back(std::make_unique<Sprite>(textures.back().get(), Vector2{0.5f, 0.5f}, 4.0f));
        return sprites.back().get();
    }
    // Creates a new object for each component, with a RectTransform added first. Without a parent
    // the object is placed at the root.
    template <class T>
    static T* Ui(const char* name, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
        o->AddComponent<RectTransform>();
        return o->AddComponent<T>();
    }
    std::vector<std::unique_ptr<Texture2D>> textures;
    // Declared after textures and so destroyed before them; a sprite holds a pointer to its
    // texture.
    std::vector<std::unique_ptr<Sprite>> sprites;
};

TEST_F(HelpScreensTest, TutorialTurnsPagesAndWrapsToTheFirst) {
    GameObject* viewer = GameObject::Create("Tutorial");
    // Kept inactive until the pages are filled in, so the viewer does not wake with empty lists.
    viewer->SetActive(false);
    auto* help = viewer->AddComponent<HowToPlay>();
    help->imageFrame = Ui<Image>("Picture", viewer);
    help->textCurrentFrame = Ui<Text>("Counter", viewer);
    help->buttonNextFrame = Ui<Button>("Next", viewer);
    // A frame and its description belong together by index, so both lists must grow in step.
    for (const char* page : {"Page 1", "Page 2", "Page 3"}) {
        help->frames.emplace_back(MakePicture());
        help->description.emplace_back(Ui<Text>(page, viewer));
    }
    viewer->SetActive(true);
    Step();
    // The counter is one-based while the lists are zero-based: "1 / 3" goes with frames[0].
    EXPECT_EQ(help->textCurrentFrame->text, "1 / 3");
    EXPECT_EQ(help->imageFrame->sprite.Get(), help->frames[0].Get());
    help->buttonNextFrame->onClick.Invoke();
    EXPECT_EQ(help->textCurrentFrame->text, "2 / 3");
    EXPECT_FALSE(help->description[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(help->description[1]->GetGameObject().ActiveSelf());
    // Two more presses go from page 2 to page 3 and then round to page 1.
    help->buttonNextFrame->onClick.Invoke();
    help->buttonNextFrame->onClick.Invoke();
    EXPECT_EQ(help->textCurrentFrame->text, "1 / 3") << "next on the last page shows the first";
    EXPECT_TRUE(help->description[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(help->description[2]->GetGameObject().ActiveSelf());
}

TEST_F(HelpScreensTest, HelpScreensAreQuietAndNeverRaiseAZeroVolume) {
    // The second case starts silent: closing the screen must bring back the 0 it found, not some
    // default level.
    const struct { float before; } cases[] = {{0.8f}, {0.0f}};
    for (const auto& c : cases) {
        AudioListener::Volume() = c.before;
        GameObject* viewer = GameObject::Create("Tutorial");
        viewer->SetActive(false);
        viewer->AddComponent<HowToPlay>();
        viewer->SetActive(true);
        // Checked without a Step, so the muting has to happen within SetActive itself.
        EXPECT_EQ(AudioListener::Volume(), 0.0f);
        viewer->SetActive(false);
        EXPECT_FLOAT_EQ(AudioListener::Volume(), c.before);
    }
}

class ModeHelpTest : public HelpScreensTest {
protected:
    // Two modes on one object sharing one play button; the second is the scene's default.
    GameObject* MakeScreen() {
        GameObject* screen = GameObject::Create("Modes");
        screen->SetActive(false);
        // Play and Picture are created once and shared by both modes, whereas the show button,
        // title, text and screenshot are made anew for each.
        Button* play = Ui<Button>("Play", screen);
        Image* picture = Ui<Image>("Picture", screen);
        for (const char* mode : {"room_start", "range"}) {
            auto* help = screen->AddComponent<GameModeHelp>();
            help->sceneName = mode;
            help->buttonPlay = play;
            help->image = picture;
            help->buttonShow = Ui<Button>(mode, screen);
            help->title = Ui<Text>("Title", screen);
            help->text = Ui<Text>("Text", screen);
            help->screenshot = MakePicture();
        }
        // A show button that cannot be pressed is how the scene marks its default mode. It has to
        // be set before the screen is activated.
        Modes(*screen)[1]->buttonShow->interactable = false;
        return screen;
    }
    // The tests rely on the order in which the components were added: index 0 is "room_start" and
    // index 1 is "range".
    static std::vector<GameModeHelp*> Modes(const GameObject& screen) { return screen.GetComponents<GameModeHelp>(); }
};

TEST_F(ModeHelpTest, TheDefaultModeIsShownFirstAndTheLastChoiceIsRemembered) {
    GameObject* screen = MakeScreen();
    screen->SetActive(true);
    Step();
    auto modes = Modes(*screen);
    EXPECT_EQ(GameModeHelp::SelectedMode(), "range");
    EXPECT_TRUE(modes[1]->title->GetGameObject().ActiveSelf());
    EXPECT_FALSE(modes[0]->title->GetGameObject().ActiveSelf());
    EXPECT_EQ(modes[1]->image->sprite.Get(), modes[1]->screenshot.Get());
    modes[0]->buttonShow->onClick.Invoke();
    // Choosing a mode moves the mark: the button of the old mode can be pressed again and that of
    // the new one cannot.
    EXPECT_TRUE(modes[1]->buttonShow->interactable);
    EXPECT_FALSE(modes[0]->buttonShow->interactable);
    // The first screen is destroyed before another is built, so the remembered choice cannot come
    // from a component that is still alive.
    world->Destroy(screen);
    Step();

    GameObject* again = MakeScreen();
    again->SetActive(true);
    Step();
    // The new screen again marks "range" as its default, so this passes only if the remembered
    // choice outranks the mark.
    EXPECT_EQ(GameModeHelp::SelectedMode(), "room_start") << "the screen reopens on the mode last chosen";
    EXPECT_TRUE(Modes(*again)[0]->title->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Modes(*again)[1]->title->GetGameObject().ActiveSelf());
}

TEST_F(ModeHelpTest, PlayLoadsOnlyTheSelectedModeAndNothingWithoutOne) {
    GameObject* screen = MakeScreen();
    // Done before activation, so the modes wake without finding a marked default.
    Modes(*screen)[1]->buttonShow->interactable = true;  // no default in this scene
    screen->SetActive(true);
    Step();
    EXPECT_EQ(GameModeHelp::SelectedMode(), "");
    Modes(*screen)[0]->buttonPlay->onClick.Invoke();
    Step();
    // The old scene's object is still there after a step, which shows that Play did not replace
    // the scene.
    EXPECT_NE(GameObject::Find("Modes"), nullptr) << "nothing loads while no mode is chosen";
}

TEST_F(HelpScreensTest, FlakesFallSwayAndRestartAtTheTopAtANewPlace) {
    GameObject* owner = GameObject::Create("Snow");
    owner->SetActive(false);
    // The owner's height is where flakes start and reappear, so 5 is the top that the checks below
    // compare with.
    owner->GetTransform().SetPosition({0, 5, 0});
    owner->AddComponent<SpriteRenderer>()->sortingOrder = 7;
    auto* snow = owner->AddComponent<Showfall>();
    snow->quantity = 20;
    snow->gravity = {0.0f, -2.0f};
    // Given as x, y, width and height: the ground runs from x -4 to 4 and from y -1 to 0. Each
    // flake's currentGround has to fall inside that height range.
    snow->ground = {-4.0f, -1.0f, 8.0f, 1.0f};
    snow->sprities = {Ref<Sprite>(MakePicture())};
    owner->SetActive(true);
    Step();
    // ASSERT, because showflakes[0] is used below and must exist.
    ASSERT_EQ(snow->showflakes.size(), 20u);
    EXPECT_NE(GameObject::Find("Showflake0"), nullptr);
    for (const Showflake& flake : snow->showflakes) {
        // Flakes take the sorting order of the owner's own renderer.
        EXPECT_EQ(flake.renderer->sortingOrder, 7);
        EXPECT_GE(flake.widthSlide, 0.1f);
        EXPECT_LE(flake.widthSlide, 0.99f);
        EXPECT_GE(flake.currentGround, -1.0f);
        EXPECT_LE(flake.currentGround, 0.0f);
    }
    Showflake& flake = snow->showflakes[0];
    // Copied before the fall, so the later bound uses the height that applied to this fall even if
    // the restart picks a new one.
    const float restartAt = flake.currentGround;
    int restarts = 0;
    float lowest = 10.0f;
    // Stops at the first restart. The limit of 400 frames of 0.02 is 8 seconds, ample for the 6
    // units from y 5 down to -1 at 2 units a second.
    for (int frame = 0; frame < 400 && restarts == 0; ++frame) {
        const float before = flake.object->GetTransform().Position().y;
        Step(1, 0.02f);
        const float after = flake.object->GetTransform().Position().y;
        lowest = std::min(lowest, after);
        // A flake otherwise only sinks, so a rise between two frames means it was put back at the
        // top. That frame's height is the top again and cannot lower the recorded minimum.
        if (after > before) ++restarts;
    }
    ASSERT_EQ(restarts, 1) << "a flake below its restart height starts again";
    EXPECT_LT(lowest, 5.0f);
    // One frame drops a flake by 2 * 0.02 = 0.04, so it can pass its restart height by less than
    // the 0.05 allowed here.
    EXPECT_GE(lowest, restartAt - 0.05f);
    const Vector3 top = flake.object->GetTransform().Position();
    EXPECT_GT(top.y, 4.9f) << "it reappears at the owner's height";
    // The ground spans x -4 to 4 and a flake sways by at most 0.99, so 5 on either side covers
    // both.
    EXPECT_GE(top.x, -5.0f);
    EXPECT_LE(top.x, 5.0f);
}

TEST_F(HelpScreensTest, SnowfallCanBeSwitchedOffForTheRun) {
    // Enable returns a reference to a switch shared by all snowfalls. It is set before
    // AddComponent, because the component reads it on waking and turns its object off without
    // waiting for a step.
    Showfall::Enable() = false;
    GameObject* owner = GameObject::Create("Snow");
    owner->AddComponent<Showfall>();
    EXPECT_FALSE(owner->ActiveSelf());
}

class ShareImageTest : public HelpScreensTest {
protected:
    void SetUp() override {
        HelpScreensTest::SetUp();
        // The display size is also the size expected of the written picture, 96 by 64.
        ASSERT_TRUE(display.Open(true, 96, 64));
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<Camera>();
        // With nothing else to draw, this colour fills the picture, which gives the pixel check a
        // known red of 0.5.
        camera->backgroundColor = {0.5f, 0.0f, 0.0f, 1.0f};
    }
    void TearDown() override {
        // The display is closed before the base fixture takes down its world.
        display.Close();
        HelpScreensTest::TearDown();
    }
    Display display;
};

TEST_F(ShareImageTest, PressesWriteAValidPictureAndDestroyingRemovesIt) {
    GameObject* owner = GameObject::Create("Share");
    auto* share = owner->AddComponent<ShareImage>();
    share->button = Ui<Button>("Share Button");
    Step(2);
    // The expected text follows the language of the machine, so the test passes on Russian and
    // other systems alike.
    EXPECT_EQ(share->message, SimpleLocalisation::IsSystemLanguageRussian() ? "Текст сообщения" : "Text message");
    share->button->onClick.Invoke();
    // The press does not have to produce the file at once; two steps are allowed for the frame to
    // be drawn and written.
    Step(2);
    const std::filesystem::path file = dataDir / "share-qlotx.png";
    ASSERT_EQ(share->destination, file.string());
    std::ifstream in(file, std::ios::binary);
    // Just long enough for the start of a PNG: 8 bytes of signature, 4 of length, 4 of chunk type
    // at offset 12, then width and height of 4 bytes each, which puts the bit depth at 24 and the
    // colour type at 25.
    char head[26] = {};
    in.read(head, sizeof head);
    EXPECT_EQ(std::string(head, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(std::string(head + 12, 4), "IHDR");
    EXPECT_EQ(head[24], 8) << "8 bits a channel";
    EXPECT_EQ(head[25], 2) << "RGB without alpha";
    const auto picture = Texture2D::LoadPng(file.string());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 96);
    EXPECT_EQ(picture->Height(), 64);
    // An 8-bit channel cannot hold 0.5 exactly: the nearest values are 127/255 and 128/255, about
    // 0.498 and 0.502, both within the tolerance.
    EXPECT_NEAR(picture->GetPixel(10, 10).r, 0.5f, 0.02f) << "what the camera showed";
    EXPECT_NEAR(picture->GetPixel(10, 10).a, 1.0f, 0.001f);

    share->SendImage();
    Step(2);
    EXPECT_TRUE(std::filesystem::exists(file)) << "a second press writes the same file again";
    world->Destroy(owner);
    Step();
    // The file lasts only as long as the component, so destroying the owner must delete it from
    // disk.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ShareImageTest, TheNoticeSaysWhereThePictureWentThenGoes) {
    GameObject* owner = GameObject::Create("Share");
    auto* share = owner->AddComponent<ShareImage>();
    share->button = Ui<Button>("Share Button");
    share->notice = Ui<Text>("Notice");
    // Kept short, so that the 60 steps at the end carry the clock past it and the notice hides
    // again.
    share->noticeSeconds = 1.0f;
    Step(2);
    EXPECT_FALSE(share->notice->GetGameObject().ActiveSelf()) << "nothing to tell before a press";
    share->button->onClick.Invoke();
    Step(2);
    // The notice ends with the destination, so an empty path would make the text comparison below
    // meaningless.
    ASSERT_FALSE(share->destination.empty());
    EXPECT_TRUE(share->notice->GetGameObject().ActiveSelf());
    EXPECT_EQ(share->notice->text, "Снимок сохранён до выхода из меню: " + share->destination);
    Step(60);
    EXPECT_FALSE(share->notice->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace dh::test
