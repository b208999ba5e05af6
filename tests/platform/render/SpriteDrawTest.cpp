/*
 * Draws small scenes and checks single screen pixels, covering tint, flips, sorting, batching,
 * lines, overlay quads, capture and texture updates. PixelAfterFrame runs a frame and reads one
 * pixel from it, while PixelOfLastFrame reads the frame already drawn, so several points can be
 * checked without drawing again. A change to the scene therefore shows only after another frame.
 * World units map to 40 screen pixels with the origin at the screen centre, which is where the
 * pixel offsets in the tests come from.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/core/Application.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SortingGroup.h"
#include "tests/platform/render/RenderFixture.h"

namespace dh::test {
namespace {

constexpr Color green{0, 1, 0, 1};

using SpriteDrawTest = RenderFixture;

TEST_F(SpriteDrawTest, RedSpriteShowsAtTheCentreAndBackgroundAtTheCorner) {
    AddSprite("Red", MakeSprite(SolidTexture(20, 20, red)));
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), red);
    EXPECT_PRED2(Near, PixelOfLastFrame(1, 1), background);
    EXPECT_PRED2(Near, PixelOfLastFrame(width - 2, height - 2), background);
    // 20 pixels at 40 per unit is half a unit: 20 screen pixels wide.
    EXPECT_PRED2(Near, PixelOfLastFrame(width / 2 + 8, height / 2), red);
    // The sprite reaches 10 pixels either side of the centre, so 8 is inside and 12 outside.
    EXPECT_PRED2(Near, PixelOfLastFrame(width / 2 + 12, height / 2), background);
}

TEST_F(SpriteDrawTest, TintMultipliesTheTexture) {
    SpriteRenderer* r = AddSprite("White", MakeSprite(SolidTexture(20, 20, Color::White())));
    // White times the tint gives the tint itself, so the result is pure green.
    r->color = {0, 1, 0, 1};
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), green);
}

TEST_F(SpriteDrawTest, FlipXMirrorsAboutThePivot) {
    // Left half red, right half green.
    Texture2D* t = SolidTexture(20, 20, red);
    // These pixels are set before the texture is first drawn and are expected on screen without
    // Apply. Changes made after a frame do need it, as PixelChangesReachTheScreenAfterApply shows.
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x) t->SetPixel(x, y, green);
    SpriteRenderer* r = AddSprite("Half", MakeSprite(t));
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2 - 5, height / 2), red);
    EXPECT_PRED2(Near, PixelOfLastFrame(width / 2 + 5, height / 2), green);
    // Only the renderer's flag changes. The pivot is at the sprite's centre, so the halves swap
    // sides while the square stays in place.
    r->flipX = true;
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2 - 5, height / 2), green);
    EXPECT_PRED2(Near, PixelOfLastFrame(width / 2 + 5, height / 2), red);
}

TEST_F(SpriteDrawTest, FlipYMirrorsVertically) {
    Texture2D* t = SolidTexture(20, 20, red);
    // Rows 10 to 19, the half with the larger y, are green. Flipped, that half lies below the
    // centre, so red is expected at +5 and green at -5.
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 20; ++x) t->SetPixel(x, y, green);
    SpriteRenderer* r = AddSprite("Half", MakeSprite(t));
    r->flipY = true;
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2 + 5), red);
    EXPECT_PRED2(Near, PixelOfLastFrame(width / 2, height / 2 - 5), green);
}

// One overlap of a red and a green sprite at the same x and y, with the orders and depths that
// decide which is seen.
struct SortCase {
    // Also becomes the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* what;
    int redOrder, greenOrder;
    // The smaller z is nearer: -1 is drawn over 0 when the orders are equal.
    float redZ, greenZ;
    bool redOnTop;
};

class SortingTest : public RenderFixture, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortingTest, DecidesWhichOverlappingSpriteIsVisible) {
    const SortCase& c = GetParam();
    // Red is always added before green. The case with equal order and depth relies on this,
    // expecting the later sprite, green, on top.
    SpriteRenderer* r = AddSprite("Red", MakeSprite(SolidTexture(20, 20, red)), {0, 0, c.redZ});
    SpriteRenderer* g = AddSprite("Green", MakeSprite(SolidTexture(20, 20, green)), {0, 0, c.greenZ});
    r->sortingOrder = c.redOrder;
    g->sortingOrder = c.greenOrder;
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), c.redOnTop ? red : green) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, SortingTest,
                         ::testing::Values(SortCase{"HigherOrderDrawnFirst", 5, 1, 0, 0, true},
                                           SortCase{"HigherOrderDrawnLast", 1, 5, 0, 0, false},
                                           SortCase{"SameOrderNearerDepth", 0, 0, -1, 0, true},
                                           SortCase{"OrderBeatsDepth", 0, 1, -5, 0, false},
                                           SortCase{"SameOrderAndDepthLaterOne", 0, 0, 0, 0, false}),
                         [](const ::testing::TestParamInfo<SortCase>& p) { return std::string(p.param.what); });

TEST_F(SpriteDrawTest, SortingGroupOrdersAWholeBody) {
    // Body A (group order 2) has a low-order part; body B (group order 1) a high-order part.
    GameObject* a = GameObject::Create("A");
    a->AddComponent<SortingGroup>()->sortingOrder = 2;
    GameObject* b = GameObject::Create("B");
    b->AddComponent<SortingGroup>()->sortingOrder = 1;
    SpriteRenderer* ra = AddSprite("PartA", MakeSprite(SolidTexture(20, 20, red)));
    ra->GetTransform().SetParent(&a->GetTransform());
    // Group orders are compared before part orders: -100 inside group 2 still covers 100 inside
    // group 1.
    ra->sortingOrder = -100;
    SpriteRenderer* rb = AddSprite("PartB", MakeSprite(SolidTexture(20, 20, green)));
    rb->GetTransform().SetParent(&b->GetTransform());
    rb->sortingOrder = 100;
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), red);
    // Now 0 against 1, so the whole of body A drops behind B although no part's own order changed.
    a->GetComponent<SortingGroup>()->sortingOrder = 0;
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), green);
}

TEST_F(SpriteDrawTest, DisabledRendererAndInactiveObjectAreNotDrawn) {
    SpriteRenderer* r = AddSprite("Red", MakeSprite(SolidTexture(20, 20, red)));
    r->SetEnabled(false);
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), background);
    // Switched back on so that the second check depends on the inactive object alone.
    r->SetEnabled(true);
    r->GetGameObject().SetActive(false);
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), background);
}

TEST_F(SpriteDrawTest, MissingTextureDrawsMagentaAndIsLoggedOnce) {
    auto* sprite = AssetStore::Load<Sprite>("sprites/no_such_picture");
    // A sprite whose picture is missing still loads as an object, while loading the missing
    // texture directly gives null.
    ASSERT_NE(sprite, nullptr);
    AddSprite("Missing", sprite);
    AddSprite("MissingToo", AssetStore::Load<Sprite>("sprites/no_such_picture"), {1, 0, 0});
    EXPECT_EQ(AssetStore::Load<Texture2D>("textures/no_such_picture"), nullptr);
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), Color::Magenta());
    Step(2);
    // Two sprite loads, one texture load and three drawn frames must together leave a single log
    // entry with this name.
    EXPECT_EQ(log->Count("no_such_picture"), 1);
}

TEST_F(SpriteDrawTest, SpritesOfOneTextureAndMaterialShareADrawCall) {
    Sprite* redSprite = MakeSprite(SolidTexture(4, 4, red));
    // A repeating texture cannot share an atlas page, so it is drawn alone.
    Texture2D* repeating = SolidTexture(4, 4, green);
    repeating->wrapMode = TextureWrapMode::Repeat;
    Sprite* greenSprite = MakeSprite(repeating);
    for (int i = 0; i < 10; ++i) AddSprite("R", redSprite, {0.1f * static_cast<float>(i), 0, 0});
    Step();
    EXPECT_EQ(RenderStats::LastFrame().sprites, 10);
    EXPECT_EQ(RenderStats::LastFrame().drawCalls, 1);
    // Alternating GL textures in the drawing order break the batch each time.
    for (int i = 0; i < 3; ++i)
        AddSprite("G", greenSprite, {0, 0.1f * static_cast<float>(i), 0})->sortingOrder = 1 + 2 * i;
    // The drawing order becomes ten reds at 0, then green 1, red 2, green 3, red 4, green 5. The
    // ten reds share one call and each of the other five needs its own, giving 15 sprites in 6
    // calls.
    AddSprite("R", redSprite)->sortingOrder = 2;
    AddSprite("R", redSprite)->sortingOrder = 4;
    Step();
    EXPECT_EQ(RenderStats::LastFrame().sprites, 15);
    EXPECT_EQ(RenderStats::LastFrame().drawCalls, 6);
}

TEST_F(SpriteDrawTest, LineRendererDrawsItsSegments) {
    GameObject* o = GameObject::Create("Line");
    auto* line = o->AddComponent<LineRenderer>();
    line->points = {{-1, 0, 0}, {1, 0, 0}};
    // A quarter unit is 10 screen pixels, 5 on each side of the line, so the point 10 above the
    // centre is clear of it.
    line->width = 0.25f;
    line->color = green;
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), green);
    EXPECT_PRED2(Near, PixelOfLastFrame(width / 2, height / 2 + 10), background);
}

TEST_F(SpriteDrawTest, OverlayQuadsDrawOverTheWorldInTheirOrder) {
    AddSprite("Red", MakeSprite(SolidTexture(40, 40, red)));
    // Queued higher order first: the order decides, not the queueing.
    Overlay::DrawQuad({70, 50}, {90, 70}, nullptr, green, 2);
    Overlay::DrawQuad({60, 40}, {100, 80}, nullptr, Color::White(), 1);
    Step();
    EXPECT_PRED2(Near, PixelOfLastFrame(80, 60), green);
    EXPECT_PRED2(Near, PixelOfLastFrame(62, 42), Color::White());
    EXPECT_PRED2(Near, PixelOfLastFrame(5, 5), background);
    // Nothing is queued for this frame, so the red sprite beneath the quads shows again.
    Step();
    EXPECT_PRED2(Near, PixelOfLastFrame(80, 60), red) << "the queue empties after each frame";
}

TEST_F(SpriteDrawTest, ClippedOverlayQuadStaysInsideItsClip) {
    // The quad is queued from a hook while the frame runs. It spans x from 40 to 120 and the clip
    // ends at 80, so x = 60 is drawn and x = 100, though inside the quad, is not.
    world->AddPhaseHook(FramePhase::Framework, [] {
        Overlay::SetClip({0, 0}, {80, 120});
        Overlay::DrawQuad({40, 40}, {120, 80}, nullptr, {0, 1, 0, 1}, 0);
        // Ends the clip so that it doesn't cut quads queued afterwards.
        Overlay::ClearClip();
    });
    Step();
    EXPECT_PRED2(Near, PixelOfLastFrame(60, 60), green);
    EXPECT_PRED2(Near, PixelOfLastFrame(100, 60), background);
}

TEST_F(SpriteDrawTest, CaptureWritesTheLastFrameAsPng) {
    AddSprite("Red", MakeSprite(SolidTexture(20, 20, red)));
    const std::string file = (dataDir / "shot.png").string();
    EXPECT_FALSE(display.Capture(file)) << "nothing drawn yet";
    Step();
    // ASSERT here and on the loaded picture, because the checks below need the file and
    // dereference the pointer.
    ASSERT_TRUE(display.Capture(file));
    auto shot = Texture2D::LoadPng(file);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Width(), width);
    EXPECT_EQ(shot->Height(), height);
    EXPECT_PRED2(Near, shot->GetPixel(width / 2, height / 2), red);
    // A point near a corner, far from the 20-pixel square, shows that the background is captured
    // too.
    EXPECT_PRED2(Near, shot->GetPixel(2, height - 3), background);
}

}  // namespace
}  // namespace dh::test

namespace dh::test {
namespace {

TEST_F(SpriteDrawTest, PixelChangesReachTheScreenAfterApply) {
    Texture2D* t = SolidTexture(20, 20, Color::White());
    AddSprite("Part", MakeSprite(t));
    // A first frame puts the white pixels on screen; otherwise the later check could not tell old
    // pixels from new ones.
    Step();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) t->SetPixel(x, y, {0, 1, 0, 1});
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), Color::White()) << "not applied yet";
    t->Apply();
    // The parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), (Color{0, 1, 0, 1}));
}

TEST_F(SpriteDrawTest, SortingLayersFromSettingsComeBeforeOrder) {
    const auto assets = dataDir / "assets";
    std::filesystem::create_directories(assets / "settings");
    // The position in the list is the layer's rank, so Background is lowest and Front highest. The
    // temporary stream closes at the end of this statement, so the file is complete before the
    // assets path is set.
    std::ofstream(assets / "settings" / "sorting_layers.json") << R"({"layers": ["Background", "Default", "Front"]})";
    Application::SetAssetsPath(assets.string());
    SpriteRenderer* back = AddSprite("Back", MakeSprite(SolidTexture(20, 20, {1, 0, 0, 1})));
    // Despite its name this sprite starts on top: layer Front with order 0 beats the other
    // sprite's order 100 in a lower layer.
    back->sortingLayerName = "Front";
    SpriteRenderer* front = AddSprite("Front", MakeSprite(SolidTexture(20, 20, {0, 1, 0, 1})));
    front->sortingOrder = 100;
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), (Color{1, 0, 0, 1}));
    back->sortingLayerName = "Background";
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), (Color{0, 1, 0, 1}));
    back->sortingLayerName = "Unknown";
    // 101 against 100 wins only if the unknown layer doesn't rank below Default; ranked with
    // Background, this sprite would stay hidden.
    back->sortingOrder = 101;
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), (Color{1, 0, 0, 1}))
        << "an unknown layer sorts as Default";
}

}  // namespace
}  // namespace dh::test
