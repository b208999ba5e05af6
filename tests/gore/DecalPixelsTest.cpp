/*
 * Guards the exact bytes that decal stamping produces. The first test stamps noise decals on noise
 * targets and compares a digest of each result with a recorded one, covering turns, scales and
 * positions over the edge. The second stamps the same input twice, once through a known blend and
 * once through a wrapper around it, and requires identical bytes. Both depend on fixed input, so
 * the generators, the constants and the order of seeds are part of the expected results.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gore/sprites/DamageTextureMaterial.h"
#include "gore/sprites/SpriteWithDamage.h"
#include "platform/render/Texture2D.h"

namespace dh::test {
namespace {

// Noise of every channel value, alpha included, from a fixed seed.
std::unique_ptr<Texture2D> Noise(int w, int h, std::uint32_t seed) {
    auto t = std::make_unique<Texture2D>(w, h);
    // The arithmetic wraps at 32 bits by design, and the top byte is taken because the low bits of
    // such a generator repeat after short periods. Seed 7 gives 1025555898 as its first state, so
    // the first byte is 61.
    std::uint32_t state = seed;
    for (std::uint8_t& byte : t->MutableRawData()) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return t;
}

std::uint64_t Digest(const Texture2D& t) {
    // Xor followed by multiplication makes the result depend on the order of the bytes, so swapped
    // pixels are noticed too. Changing either constant would invalidate the recorded digests.
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t byte : t.RawData()) h = (h ^ byte) * 1099511628211ull;
    return h;
}

// Copies the decal pixel with its alpha, so these cases show where pixels land with no blending
// involved.
Color Replace(Color, Color decal) { return decal; }

// One stamp and its expected result: decal size, centre on the target, turn in degrees, scale per
// axis, blend and digest. The centre may lie outside the target and the turn outside 0 to 360, as
// with -10 and 1000 in the table.
struct StampCase {
    int decalW, decalH;
    float cx, cy, rotate, sx, sy;
    SpriteWithDamage::MethodOverlayColor overlay;
    std::uint64_t digest;
};

// Digests of the 80x60 target after each stamp, as drawn by the stamping that worked on
// float colours one pixel at a time. The stamping must keep every pixel of them.
const StampCase stampCases[] = {
    {16, 16, 40, 30, 0, 1, 1, SpriteWithDamage::OverlayBlood, 0xba8f0798ce5fa732ull},
    {16, 16, 40, 30, 15, 1, 1, SpriteWithDamage::OverlayBlood, 0x04c8cf12838d6637ull},
    {64, 64, 40, 30, 37.5f, 1, 1, SpriteWithDamage::OverlayBlood, 0x4d02e05c23dc7a25ull},
    {64, 64, 41.5f, 29.25f, 90, 1, 1, SpriteWithDamage::OverlayBlood, 0x9eb905410a68a7cdull},
    {17, 9, 40, 30, 135, 1, 1, SpriteWithDamage::OverlayBlood, 0xdbac873a91203ab8ull},
    {17, 9, 2, 58, 180, 1, 1, SpriteWithDamage::OverlayBlood, 0x48fcac303e07a043ull},
    {5, 33, -10, 30, 270, 1, 1, SpriteWithDamage::OverlayBlood, 0xc6ebf6f9f7ec68ecull},
    {5, 33, 79.5f, 0.3f, -30, 1, 1, SpriteWithDamage::OverlayBlood, 0x8ab52d4b46f5d771ull},
    {32, 32, 40, 30, 359.9f, 0.5f, 0.5f, SpriteWithDamage::OverlayBlood, 0x6af8c002e63cfb74ull},
    {32, 32, 40, 30, 1000, 2, 1, SpriteWithDamage::OverlayBlood, 0xc9c9a6619932492full},
    {24, 16, 33.3f, 21.7f, 20, 0.75f, 1.25f, SpriteWithDamage::OverlayBlood, 0x2082432e6e9ddf6full},
    {24, 16, 60, 50, 300, 3.3f, 0.4f, SpriteWithDamage::OverlayBlood, 0xa88fa9dc4c846b2eull},
    {16, 16, 40, 30, 0, 1, 1, SpriteWithDamage::OverlayHole, 0xc170b4f54c3451c7ull},
    {16, 16, 40, 30, 45, 1.1f, 0.9f, SpriteWithDamage::OverlayHole, 0x88a79789d81fb87cull},
    {32, 32, 10, 10, 225, 0.8f, 1.2f, SpriteWithDamage::OverlayHole, 0x3fb30dc4b5d4a013ull},
    {64, 64, 40, 30, 60, 1, 1, DamageTextureMaterial::MultiplyColor, 0xacc2d54a05ac8dbfull},
    {16, 16, 70, 5, 105, 1.5f, 1.5f, DamageTextureMaterial::MultiplyColor, 0x98b3e1104bee64d8ull},
    {16, 16, 40, 30, 75, 1, 1, DamageTextureMaterial::OverlayDecal, 0x444a84f86610f19aull},
    {20, 12, 40, 30, 10, 1, 1, Replace, 0x368872acd11d3374ull},
    {20, 12, 45, 25, 200, 1.3f, 0.7f, Replace, 0x3ca782d1b6faa405ull},
};

TEST(DecalPixelsTest, StampsKeepEveryPixelOfTheirFloatDrawing) {
    std::uint32_t seed = 7;
    for (const StampCase& c : stampCases) {
        // Each case uses two seeds, 7 and 8 for the first, 9 and 10 for the second. A case
        // inserted in the middle shifts the noise of those after it and breaks their digests, so
        // new ones go at the end.
        auto target = Noise(80, 60, seed++);
        auto decal = Noise(c.decalW, c.decalH, seed++);
        const std::uint64_t before = Digest(*target);
        SpriteWithDamage::AddDecal(*target, *decal, c.overlay, c.cx, c.cy, c.rotate, c.sx, c.sy);
        EXPECT_EQ(Digest(*target), c.digest) << c.decalW << "x" << c.decalH << " at " << c.cx << "," << c.cy
                                             << " turned " << c.rotate << " scaled " << c.sx << "," << c.sy;
        EXPECT_NE(Digest(*target), before) << "the stamp must reach the target";
    }
}

// The byte blends against the same blends called per pixel on floats, for every texture
// byte, decal byte and decal alpha: unturned and unscaled, texture pixel (x, y) takes decal
// pixel (x + 1, 256 - y), so texture bytes x meet decal bytes 255 - y.
class DecalBlendTest : public ::testing::TestWithParam<SpriteWithDamage::MethodOverlayColor> {
protected:
    static std::unique_ptr<Texture2D> Target() {
        auto t = std::make_unique<Texture2D>(256, 256);
        auto bytes = t->MutableRawData();
        // The four channels all hold x, so the texture's alpha runs through the 256 values as
        // well.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                for (int channel = 0; channel < 4; ++channel)
                    bytes[static_cast<std::size_t>((y * 256 + x) * 4 + channel)] = static_cast<std::uint8_t>(x);
        return t;
    }
    static std::unique_ptr<Texture2D> Decal(int alpha) {
        // One larger than the target each way, because stamping skips row and column 0 of the
        // decal, leaving 256 usable ones.
        auto d = std::make_unique<Texture2D>(257, 257);
        auto bytes = d->MutableRawData();
        for (int f = 0; f < 257; ++f)
            for (int e = 0; e < 257; ++e) {
                std::uint8_t* p = &bytes[static_cast<std::size_t>((f * 257 + e) * 4)];
                // Rows 1 to 256 give bytes 0 to 255. Row 0 wraps to 255, but it is not drawn.
                p[0] = p[1] = p[2] = static_cast<std::uint8_t>(f - 1);
                // A negative argument asks for an alpha that follows the same ramp as the colour.
                p[3] = static_cast<std::uint8_t>(alpha < 0 ? f - 1 : alpha);
            }
        return d;
    }
    // The same blend, reached through a pointer the stamping does not know.
    static Color InFloats(Color tex, Color decal) { return floatBlend(tex, decal); }
    // Static because a plain function pointer cannot carry state. It has to be set before InFloats
    // is stamped.
    static inline SpriteWithDamage::MethodOverlayColor floatBlend = nullptr;
};

TEST_P(DecalBlendTest, BytesMatchTheFloatBlendForEveryInput) {
    floatBlend = GetParam();
    // Blood mixes by the decal's alpha; the other blends ignore it.
    const bool byAlpha = GetParam() == SpriteWithDamage::OverlayBlood;
    // Blood runs 256 times, with alpha 0 to 255. The other blends run once, with -1, which selects
    // the ramp. Each run covers the 65536 pairs of texture and decal bytes.
    for (int alpha = byAlpha ? 0 : -1; alpha < (byAlpha ? 256 : 0); ++alpha) {
        const auto decal = Decal(alpha);
        auto bytes = Target();
        auto floats = Target();
        SpriteWithDamage::AddDecal(*bytes, *decal, GetParam(), 128, 129, 0, 1, 1);
        SpriteWithDamage::AddDecal(*floats, *decal, InFloats, 128, 129, 0, 1, 1);
        // Both sides come from Target and have the same size, which this form of std::equal relies
        // on.
        ASSERT_TRUE(std::equal(bytes->RawData().begin(), bytes->RawData().end(), floats->RawData().begin()))
            << "decal alpha " << alpha;
        // Blood with alpha 0 leaves the target as it was. In the other runs a change is required,
        // so two untouched textures cannot pass as equal.
        if (alpha != 0) {
            ASSERT_NE(Digest(*bytes), Digest(*Target())) << "decal alpha " << alpha;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Blends, DecalBlendTest,
                         ::testing::Values(SpriteWithDamage::OverlayBlood, SpriteWithDamage::OverlayHole,
                                           SpriteWithDamage::OverlayMultiply));

}  // namespace
}  // namespace dh::test
