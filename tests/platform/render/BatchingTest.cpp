#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderStats.h"
#include "tests/platform/render/RenderFixture.h"

namespace dh::test {
namespace {

constexpr Color lime{0, 1, 0, 1};
constexpr Color paper{1, 1, 1, 1};

class BatchingTest : public RenderFixture {
protected:
    // The hole material the bodies use: a 4 px hole in a blood ring 12 px across.
    void SetUp() override {
        RenderFixture::SetUp();
        holes.SetShader(Shader::holesName);
        holes.SetTexture("_HoleTex", SolidTexture(4, 4, paper));
        holes.SetTexture("_BloodTex", SolidTexture(12, 12, Color::Clear()));
    }

    // A 20x20 sprite at 40 px per unit: 20 screen pixels, centred on `x`, `y` (world).
    SpriteRenderer* Square(Color c, float x, float y, int order) {
        SpriteRenderer* r = AddSprite("Square", MakeSprite(SolidTexture(20, 20, c)), {x, y, 0});
        r->sortingOrder = order;
        return r;
    }

    // Screen pixel of a world point (40 px per unit, origin at the centre).
    static int ScreenX(float x) { return width / 2 + static_cast<int>(x * 40.0f); }
    static int ScreenY(float y) { return height / 2 + static_cast<int>(y * 40.0f); }

    Material holes;
};

TEST_F(BatchingTest, SpritesOfManyTexturesInterleavedDrawInOneCallInTheirOrder) {
    // Overlapping pairs whose textures alternate in the sorted order: the later order is on top.
    const Color colors[] = {red, lime, paper, Color::Magenta()};
    for (int i = 0; i < 8; ++i) Square(colors[i % 4], -1.5f + 0.4f * static_cast<float>(i), 0.0f, i);
    Step();
    EXPECT_EQ(RenderStats::LastFrame().sprites, 8);
    EXPECT_EQ(RenderStats::LastFrame().drawCalls, 1);
    for (int i = 0; i < 8; ++i) {
        // The right part of each square is covered by the next; its left part shows it.
        const float left = -1.5f + 0.4f * static_cast<float>(i) - 0.2f;
        EXPECT_PRED2(Near, PixelOfLastFrame(ScreenX(left) + 2, ScreenY(0.0f)), colors[i % 4]) << i;
    }
}

TEST_F(BatchingTest, PlainAndHoledSpritesShareACallAndEachKeepsItsOwnHoles) {
    struct Case {
        float x;
        bool holed;
        Vector4 slot;  // the hole in the sprite's own texture
    };
    const Case cases[] = {
        {-1.2f, true, {0.5f, 0.5f, 0.0f, 1.0f}},  {-0.6f, false, {}}, {0.0f, true, {0.25f, 0.75f, 30.0f, 1.0f}},
        {0.6f, true, {0.75f, 0.25f, 0.0f, 1.0f}}, {1.2f, false, {}},
    };
    int order = 0;
    for (const Case& c : cases) {
        SpriteRenderer* r = Square(paper, c.x, 0.0f, order++);
        if (!c.holed) continue;
        Material* own = r->SetMaterialInstance(holes);
        own->SetInt("_WidthMainTex", 20);
        own->SetInt("_HeightMainTex", 20);
        // The hole in the last slot, so the row carries all sixteen.
        own->SetVector("PositionHole" + std::to_string(Shader::holeSlotCount), c.slot);
    }
    Step();
    EXPECT_EQ(RenderStats::LastFrame().drawCalls, 1);
    for (const Case& c : cases) {
        const Vector2 corner{c.x - 0.25f, -0.25f};  // lower left of the sprite in world units
        const Vector2 hole = c.holed ? Vector2{c.slot.x, c.slot.y} : Vector2{0.5f, 0.5f};
        const int x = ScreenX(corner.x + hole.x * 0.5f), y = ScreenY(corner.y + hole.y * 0.5f);
        EXPECT_PRED2(Near, PixelOfLastFrame(x, y), c.holed ? background : paper) << c.x;
        // Away from its own hole each sprite is whole: another sprite's holes are not read.
        const int awayX = ScreenX(corner.x + (hole.x < 0.5f ? 0.85f : 0.15f) * 0.5f);
        const int awayY = ScreenY(corner.y + (hole.y < 0.5f ? 0.85f : 0.15f) * 0.5f);
        EXPECT_PRED2(Near, PixelOfLastFrame(awayX, awayY), paper) << c.x;
    }
}

TEST_F(BatchingTest, AQuadOfAnotherShaderBetweenSpritesSplitsTheRunAndKeepsTheOrder) {
    Shader::Register("Test/Green", {{"_MainTex", ShaderPropertyKind::Texture, "_MainTex"}},
                     Shader::SpriteVertexSource(),
                     "precision mediump float;\nvoid main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }\n");
    Material greenMaterial("Test/Green");
    Square(red, 0.0f, 0.0f, 0);
    Square(red, 0.0f, 0.0f, 1)->SetSharedMaterial(&greenMaterial);
    Square(paper, 0.2f, 0.0f, 2);
    Step();
    EXPECT_EQ(RenderStats::LastFrame().drawCalls, 3);
    EXPECT_PRED2(Near, PixelOfLastFrame(ScreenX(-0.2f), ScreenY(0.0f)), lime);
    EXPECT_PRED2(Near, PixelOfLastFrame(ScreenX(0.3f), ScreenY(0.0f)), paper);
}

TEST_F(BatchingTest, ChangedAndReplacedTexturesShowTheirNewPixels) {
    SpriteRenderer* r = Square(red, 0.0f, 0.0f, 0);
    Texture2D* texture = r->GetSprite()->GetTexture();
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), red);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) texture->SetPixel(x, y, lime);
    texture->Apply();
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), lime);
    // A texture destroyed frees its place; the one that takes it shows its own pixels.
    r->GetGameObject().SetActive(false);
    textures.clear();
    SpriteRenderer* next = Square(paper, 0.0f, 0.0f, 0);
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), paper);
    next->GetSprite()->GetTexture()->SetPixel(10, 10, red);
    next->GetSprite()->GetTexture()->Apply();
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), red);
}

TEST_F(BatchingTest, FilteredEdgesDoNotBleedFromNeighboursInThePage) {
    // Two smooth textures packed side by side; the red one drawn eight times enlarged.
    Texture2D* redTexture = SolidTexture(8, 8, red);
    Texture2D* greenTexture = SolidTexture(8, 8, lime);
    redTexture->filterMode = FilterMode::Bilinear;
    greenTexture->filterMode = FilterMode::Bilinear;
    AddSprite("Green", MakeSprite(greenTexture, 40.0f), {1.2f, 0, 0});
    AddSprite("Red", MakeSprite(redTexture, 5.0f));
    Step();
    EXPECT_EQ(RenderStats::LastFrame().drawCalls, 1);
    // 64 screen pixels wide: its outermost pixels are still pure red.
    for (const int dx : {-31, 31})
        for (const int dy : {-31, 0, 31})
            EXPECT_PRED2(Near, PixelOfLastFrame(width / 2 + dx, height / 2 + dy), red) << dx << "," << dy;
}

// A 32x32 mipmapped checkerboard of one-pixel red and lime squares, as damaged body-part
// copies are mipmapped: read at full size it shows pure squares, read from a smaller
// level it averages to dark yellow.
TEST_F(BatchingTest, MipmappedSpritesJoinTheRunAtFullSizeAndKeepTheirMipsWhenShrunk) {
    Texture2D* checker = SolidTexture(32, 32, red);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if ((x + y) % 2) checker->SetPixel(x, y, lime);
    checker->filterMode = FilterMode::Bilinear;
    checker->SetMipMapped(true);
    const Color mixed{0.5f, 0.5f, 0.0f, 1.0f};
    struct Case {
        float pixelsPerUnit;  // 40: a texel to a pixel; 120: three texels to a pixel
        bool shrunk;
    };
    for (const Case c : {Case{40.0f, false}, Case{120.0f, true}}) {
        SpriteRenderer* const drawn[] = {Square(paper, -1.0f, 0.0f, 0),
                                         AddSprite("Checker", MakeSprite(checker, c.pixelsPerUnit)),
                                         Square(lime, 1.0f, 0.0f, 2)};
        drawn[1]->sortingOrder = 1;
        for (SpriteRenderer* r : drawn)
            r->GetSprite()->GetTexture()->filterMode = FilterMode::Bilinear;  // one page kind
        Step();
        // Pixel centres fall on texel centres in both sizes, so level 0 gives a pure square.
        const Color centre = PixelOfLastFrame(width / 2, height / 2);
        if (c.shrunk) {
            EXPECT_PRED3(NearWithin, centre, mixed, 0.1f) << "read from a smaller level";
        } else {
            EXPECT_EQ(RenderStats::LastFrame().drawCalls, 1) << "one page for all three";
            EXPECT_TRUE(Near(centre, red) || Near(centre, lime)) << centre;
        }
        for (SpriteRenderer* r : drawn) r->GetGameObject().SetActive(false);
    }
}

TEST_F(BatchingTest, OverlayQuadsOfManyTexturesDrawInOneCallInTheirOrder) {
    const Color colors[] = {red, lime, {0, 0, 0, 1}};
    // Queued last order first: each later quad overlaps the right half of the one before.
    for (int i = 3; i >= 0; --i) {
        Texture2D* texture = i < 3 ? SolidTexture(8, 8, colors[i]) : nullptr;  // null: plain white
        if (texture) texture->filterMode = FilterMode::Bilinear;               // as the white one, so one page kind
        const auto x = static_cast<float>(20 + 20 * i);
        Overlay::DrawQuad({x, 40}, {x + 40, 80}, texture, Color::White(), i);
    }
    Step();
    EXPECT_EQ(RenderStats::LastFrame().drawCalls, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_PRED2(Near, PixelOfLastFrame(25 + 20 * i, 60), i < 3 ? colors[i] : Color::White()) << i;
}

}  // namespace
}  // namespace dh::test
