/*
 * Renders small UI scenes offscreen and reads pixels back, so layout, draw order, blending and
 * clipping are judged by what reaches the frame. SetUp builds a canvas under root, AddImage hangs
 * solid-coloured images on it, and Step() runs the frame that PixelOfLastFrame then samples. A
 * change to a component shows only after another Step(). Pixel y grows upward like canvas y, so a
 * unit rectangle turns into pixels by scaling alone. The last test sends text the other way, from
 * SDL's event queue into a field.
 */
#include <cstring>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/Fonts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTypes.h"
#include "tests/platform/render/RenderFixture.h"

namespace dh::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// The 160 x 120 offscreen display with a canvas made for 80 x 60: two pixels per unit.
class CanvasDrawTest : public RenderFixture {
protected:
    // The base SetUp runs before UiSystem::Install because world is dereferenced there.
    void SetUp() override {
        RegisterUiTypes();
        RenderFixture::SetUp();
        UiSystem::Install(*world);
        root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>()->referenceResolution = {80, 60};
    }

    // Puts anchors and pivot at the lower left corner, so r is measured from the parent's lower
    // left corner and sizeDelta is the full size. Without a parent the image goes under the canvas
    // root. Siblings draw in the order of the calls.
    Image* AddImage(const char* name, Rect r, Color spriteColor, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, &(parent ? parent : root)->GetTransform());
        auto* t = o->AddComponent<RectTransform>();
        t->anchorMin = t->anchorMax = t->pivot = {0, 0};
        t->anchoredPosition = r.min();
        t->sizeDelta = r.size();
        auto* image = o->AddComponent<Image>();
        image->sprite = MakeSprite(SolidTexture(8, 8, spriteColor));
        return image;
    }

    GameObject* root = nullptr;
};

TEST_F(CanvasDrawTest, ImageOfARedSpriteShowsRedAtItsScreenRect) {
    AddImage("Red", {10, 10, 30, 20}, kRed);  // screen pixels x 20..80, y 20..60
    Step();
    EXPECT_PRED2(Near, PixelOfLastFrame(50, 40), kRed);
    EXPECT_PRED2(Near, PixelOfLastFrame(22, 22), kRed);
    EXPECT_PRED2(Near, PixelOfLastFrame(78, 58), kRed);
    // The background samples lie 3 pixels outside the edges at x 20 and y 60, which keeps rounding
    // at the edge out of the result.
    EXPECT_PRED2(Near, PixelOfLastFrame(17, 40), background);
    EXPECT_PRED2(Near, PixelOfLastFrame(50, 63), background);
    EXPECT_PRED2(Near, PixelOfLastFrame(120, 100), background);
}

TEST_F(CanvasDrawTest, SlicedImageKeepsItsRedBorderFourPixelsThick) {
    root->GetComponent<CanvasScaler>()->referenceResolution = {160, 120};  // one pixel per unit
    Texture2D* texture = SolidTexture(16, 16, kGreen);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (x < 4 || y < 4 || x >= 12 || y >= 12) texture->SetPixel(x, y, kRed);
    Image* image = AddImage("Panel", {10, 10, 140, 100}, kGreen);  // screen x 10..150, y 10..110
    // Replaces the plain sprite from AddImage. At 100 pixels per unit and this scale, one texture
    // pixel of border covers one screen pixel.
    image->sprite = MakeSprite(texture, 100.0f);
    image->sprite->border = {4, 4, 4, 4};
    image->type = Image::Type::Sliced;
    Step();
    struct Case {
        int x, y;
        Color expected;
    };
    // The border fills x 10..14 and 146..150, y 10..14 and 106..110. So 13, 13 is still red and
    // 15, 15 already green, while 144, 104 and 146, 106 straddle the inner edge of the upper right
    // corner.
    for (const Case c : {Case{80, 60, kGreen}, Case{12, 60, kRed}, Case{147, 60, kRed}, Case{80, 12, kRed},
                         Case{80, 107, kRed}, Case{11, 11, kRed}, Case{13, 13, kRed}, Case{15, 15, kGreen},
                         Case{16, 60, kGreen}, Case{144, 104, kGreen}, Case{146, 106, kRed}, Case{8, 60, background}})
        EXPECT_PRED2(Near, PixelOfLastFrame(c.x, c.y), c.expected) << c.x << ", " << c.y;
}

TEST_F(CanvasDrawTest, SlicedImageBottomBorderIsTheTexturesBottomRows) {
    root->GetComponent<CanvasScaler>()->referenceResolution = {160, 120};
    Texture2D* texture = SolidTexture(8, 8, kGreen);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 2; ++y) texture->SetPixel(x, y, kRed);
    Image* image = AddImage("Bar", {10, 10, 100, 80}, kGreen);
    image->sprite = MakeSprite(texture, 100.0f);
    // Only the bottom entry is set, so red covers y 10..12 and the green rest stretches up to 90.
    // A texture drawn upside down would fail at y 11.
    image->sprite->border = {0, 2, 0, 0};
    image->type = Image::Type::Sliced;
    Step();
    EXPECT_PRED2(Near, PixelOfLastFrame(60, 11), kRed);
    EXPECT_PRED2(Near, PixelOfLastFrame(60, 13), kGreen);
    EXPECT_PRED2(Near, PixelOfLastFrame(60, 88), kGreen);
}

TEST_F(CanvasDrawTest, LaterSiblingsDrawOnTopAndColourTintsTheSprite) {
    AddImage("Red", {10, 10, 30, 20}, kRed);
    // Covers screen x 50..110 and overlaps the red image at 50..80, where x 70 is sampled. White
    // times the green tint gives pure green.
    Image* top = AddImage("White", {25, 10, 30, 20}, Color::White());
    top->color = kGreen;
    Step();
    EXPECT_PRED2(Near, PixelOfLastFrame(30, 40), kRed);
    EXPECT_PRED2(Near, PixelOfLastFrame(70, 40), kGreen);
    EXPECT_PRED2(Near, PixelOfLastFrame(100, 40), kGreen);
}

TEST_F(CanvasDrawTest, CanvasGroupAlphaAndInactiveObjectsHideImages) {
    Image* red = AddImage("Red", {10, 10, 30, 20}, kRed);
    auto* group = root->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
    Step();
    EXPECT_PRED2(Near, PixelOfLastFrame(50, 40), background);
    group->alpha = 0.5f;
    Step();
    // Half red over the background keeps half of its blue. The wider tolerance leaves room for
    // rounding in the blend.
    EXPECT_PRED3(NearWithin, PixelOfLastFrame(50, 40), (Color{0.5f, 0, 0.5f, 1}), 0.03f);
    // Full alpha again, so only the inactive object can hide the image.
    group->alpha = 1.0f;
    red->GetGameObject().SetActive(false);
    Step();
    EXPECT_PRED2(Near, PixelOfLastFrame(50, 40), background);
}

TEST_F(CanvasDrawTest, RectMaskClipsItsChildren) {
    Image* frame = AddImage("Frame", {10, 10, 20, 20}, kRed);  // x 20..60
    frame->GetGameObject().AddComponent<RectMask2D>();
    // Placed from the frame's corner, it would reach x 20..140 unclipped, so x 100 is inside the
    // child but outside the mask.
    AddImage("Wide", {0, 0, 60, 20}, kGreen, &frame->GetGameObject());
    Step();
    EXPECT_PRED2(Near, PixelOfLastFrame(40, 40), kGreen);
    EXPECT_PRED2(Near, PixelOfLastFrame(100, 40), background);
}

TEST_F(CanvasDrawTest, TextDrawsInsideItsRectangle) {
    if (!Fonts::RenderText("W", 20)) GTEST_SKIP() << "no font installed";
    GameObject* o = GameObject::Create("Label", &root->GetTransform());
    auto* t = o->AddComponent<RectTransform>();
    t->anchorMin = t->anchorMax = t->pivot = {0, 0};
    t->anchoredPosition = {40, 30};
    t->sizeDelta = {40, 30};  // screen x 80..160, y 60..120
    auto* text = o->AddComponent<Text>();
    text->text = "WWW";
    text->fontSize = 10;
    text->color = Color::White();
    text->alignment = TextAnchor::MiddleCenter;
    Step();
    int inside = 0, outside = 0;
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2) {
            // Faint differences from the background are not counted as text, and every second
            // pixel in each direction is sampled.
            if (NearWithin(PixelOfLastFrame(x, y), background, 0.1f)) continue;
            (x >= 80 && y >= 60 ? inside : outside)++;
        }
    EXPECT_GT(inside, 10);
    // The rectangle touches the right and top screen edges, so this catches text spilling out to
    // the left or below.
    EXPECT_EQ(outside, 0);
}

// The window's typed text reaches the focused field through SDL's text events.
TEST_F(CanvasDrawTest, TypedTextReachesTheFocusedInputField) {
    Image* box = AddImage("Field", {10, 10, 40, 10}, Color::White());
    auto* field = box->GetGameObject().AddComponent<InputField>();
    field->ActivateInputField();
    ASSERT_EQ(EventSystem::CurrentSelected(), &box->GetGameObject());
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and the copy stops one byte short, so the text stays terminated.
    std::strncpy(e.text.text, "Zé", sizeof e.text.text - 1);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    Step();
    EXPECT_EQ(field->GetText(), "Zé");
}

}  // namespace
}  // namespace dh::test
