#include <cmath>
#include <limits>

#include "gore/sprites/SpriteWithDamage.h"
#include "tests/gore/GoreFixture.h"

namespace dh::test {
namespace {

class DecalTest : public GoreFixture {
protected:
    // A decal whose pixel (x, y) has red x/10 and green y/10, fully opaque.
    Texture2D* CodedDecal(int w, int h) {
        Texture2D* d = MakeTexture(w, h, Color::White(), "decal");
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                d->SetPixel(x, y, {static_cast<float>(x) / 10.0f, static_cast<float>(y) / 10.0f, 0, 1});
        return d;
    }
    // Overwrites with the decal pixel, to see where each one lands.
    static Color Replace(Color, Color decal) { return decal; }

    static int CountChanged(const Texture2D& t, Color from) {
        int n = 0;
        for (int y = 0; y < t.Height(); ++y)
            for (int x = 0; x < t.Width(); ++x) n += t.GetPixel(x, y) == from ? 0 : 1;
        return n;
    }
};

TEST_F(DecalTest, UnturnedDecalPixelsLandCountedDownFromTheTopAndSkipTheFirstRowAndColumn) {
    Texture2D* target = MakeTexture(16, 16, Color::Clear());
    Texture2D* decal = CodedDecal(4, 4);
    SpriteWithDamage::AddDecal(*target, *decal, Replace, 10, 10, 0, 1, 1);
    // Decal pixel (e, f) goes to column 8 + e, row 8 + f from the top, that is y = 16 - (8 + f).
    for (int f = 1; f < 4; ++f)
        for (int e = 1; e < 4; ++e) EXPECT_EQ(target->GetPixel(8 + e, 8 - f), decal->GetPixel(e, f)) << e << "," << f;
    EXPECT_EQ(CountChanged(*target, Color::Clear()), 9);
}

TEST_F(DecalTest, ATurnedDecalKeepsItsSizeAndUsesOnlyItsUsablePixels) {
    for (float rotate : {15.0f, 90.0f, 180.0f, 345.0f}) {
        Texture2D* target = MakeTexture(32, 32, Color::Clear());
        Texture2D* decal = CodedDecal(6, 6);
        SpriteWithDamage::AddDecal(*target, *decal, Replace, 16, 16, rotate, 1, 1);
        // 5 x 5 usable pixels, give or take the rounding of a turned grid.
        EXPECT_NEAR(CountChanged(*target, Color::Clear()), 25, 4) << rotate;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const Color c = target->GetPixel(x, y);
                if (c == Color::Clear()) continue;
                EXPECT_GE(c.r, 0.09f);  // never column 0 of the decal
                EXPECT_GE(c.g, 0.09f);  // never row 0
            }
    }
}

TEST_F(DecalTest, DecalsAtTheEdgesOrLargerThanTheTargetTouchOnlyPixelsInside) {
    struct Case {
        int texW, texH, decalW, decalH;
        float cx, cy, rotate, scale;
    };
    const Case cases[] = {
        {16, 16, 8, 8, 0, 8, 0, 1},    {16, 16, 8, 8, 16, 8, 30, 1},     {16, 16, 8, 8, 8, 0, 45, 1},
        {16, 16, 8, 8, 8, 16, 75, 1},  {4, 4, 64, 64, 2, 2, 15, 1},      {3, 5, 40, 7, 1, 4, 105, 2.5f},
        {16, 16, 8, 8, -100, 8, 0, 1}, {16, 16, 8, 8, 1e9f, 1e9f, 0, 1},
    };
    for (const Case& c : cases) {
        Texture2D* target = MakeTexture(c.texW, c.texH, Color::White());
        Texture2D* decal = MakeTexture(c.decalW, c.decalH, Color::Black());
        SpriteWithDamage::AddHoleTexture(*target, *decal, c.cx, c.cy, c.rotate, c.scale, c.scale);
        EXPECT_EQ(target->Width(), c.texW);
        EXPECT_EQ(target->RawData().size(), static_cast<std::size_t>(c.texW * c.texH * 4));
    }
    // At the left edge the hole reaches the texture; far away it leaves it alone.
    Texture2D* edge = MakeTexture(16, 16, Color::White());
    SpriteWithDamage::AddHoleTexture(*edge, *MakeTexture(8, 8, Color::Black()), 0, 8, 0);
    EXPECT_GT(CountChanged(*edge, Color::White()), 0);
    EXPECT_EQ(edge->GetPixel(0, 8).a, 0.0f);
    Texture2D* far = MakeTexture(16, 16, Color::White());
    SpriteWithDamage::AddHoleTexture(*far, *MakeTexture(8, 8, Color::Black()), -100, 8, 0);
    EXPECT_EQ(CountChanged(*far, Color::White()), 0);
}

TEST_F(DecalTest, DegenerateScalesAndPositionsStampNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float bad[][5] = {{8, 8, 0, 0, 1}, {8, 8, 0, 1, -1}, {nan, 8, 0, 1, 1}, {8, inf, 0, 1, 1}, {8, 8, nan, 1, 1}};
    for (const auto& b : bad) {
        Texture2D* target = MakeTexture(16, 16, Color::White());
        SpriteWithDamage::AddDecal(*target, *MakeTexture(4, 4, Color::Black()), SpriteWithDamage::OverlayHole, b[0],
                                   b[1], b[2], b[3], b[4]);
        EXPECT_EQ(CountChanged(*target, Color::White()), 0);
    }
    Texture2D* target = MakeTexture(16, 16, Color::White());
    Texture2D empty;
    SpriteWithDamage::AddBlood(*target, empty, 8, 8, 0);
    EXPECT_EQ(CountChanged(*target, Color::White()), 0);
}

TEST_F(DecalTest, BlendsFollowTheirFormulas) {
    EXPECT_EQ(SpriteWithDamage::OverlayHole({0.2f, 0.4f, 0.6f, 1}, {0, 0, 0, 1}), (Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_EQ(SpriteWithDamage::OverlayHole({0.2f, 0.4f, 0.6f, 0.8f}, {1, 0, 0, 0}), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    const Color blood = SpriteWithDamage::OverlayBlood({1, 1, 1, 0.7f}, {0.5f, 0, 0, 0.5f});
    EXPECT_FLOAT_EQ(blood.r, 0.75f);
    EXPECT_FLOAT_EQ(blood.g, 0.5f);
    EXPECT_FLOAT_EQ(blood.a, 0.7f);
    // The blend factor is clamped to [0, 1].
    EXPECT_FLOAT_EQ(SpriteWithDamage::OverlayBlood({1, 1, 1, 1}, {0, 0, 0, 3}).r, 0.0f);
}

TEST_F(DecalTest, SlidingMovesOutwardToTheOutermostOpaquePixel) {
    Texture2D* t = MakeTexture(20, 10, Color::Clear());
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 17; ++x) t->SetPixel(x, y, Color::White());
    // From (12, 5) away from the centre (10, 5): x 15 is opaque, 18 is not, 21 is outside.
    EXPECT_EQ(SpriteWithDamage::SlideOnEdge({12, 5}, *t, 3), Vector2(15, 5));
    // Outside the columns it may start from, or with a useless step, the point stays.
    EXPECT_EQ(SpriteWithDamage::SlideOnEdge({0.2f, 5}, *t, 3), Vector2(0.2f, 5));
    EXPECT_EQ(SpriteWithDamage::SlideOnEdge({12, 5}, *t, 0), Vector2(12, 5));
    EXPECT_EQ(SpriteWithDamage::SlideOnEdge({1e30f, 5}, *t, 3), Vector2(1e30f, 5));
    Texture2D empty;
    EXPECT_EQ(SpriteWithDamage::SlideOnEdge({3, 3}, empty, 3), Vector2(3, 3));
}

}  // namespace
}  // namespace dh::test
