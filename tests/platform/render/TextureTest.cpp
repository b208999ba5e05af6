/*
 * Checks the pixel store of Texture2D and the sprites loaded from picture files. The first group
 * covers reading and writing pixels, edges, revisions, PNG files and clones, mostly on textures of
 * a few pixels. The second group writes pictures, with or without a settings file beside them, and
 * loads them through AssetStore as sprites. Rows count from the bottom throughout.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/AssetStore.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class TextureTest : public WorldFixture {
protected:
    void SetUp() override {
        RegisterRenderTypes();
        WorldFixture::SetUp();
    }
};

TEST_F(TextureTest, SetPixelIsReadBackAndOutsideWritesAreIgnored) {
    Texture2D t(4, 3);
    t.SetPixel(3, 2, {1.0f, 0.5f, 0.0f, 0.25f});
    const Color c = t.GetPixel(3, 2);
    EXPECT_NEAR(c.r, 1.0f, 1e-6f);
    // Channels are stored in 8 bits: 0.5 falls between 127 and 128, so it returns only to within
    // 1/255.
    EXPECT_NEAR(c.g, 0.5f, 1.0f / 255.0f);
    EXPECT_NEAR(c.b, 0.0f, 1e-6f);
    EXPECT_NEAR(c.a, 0.25f, 1.0f / 255.0f);
    EXPECT_EQ(t.GetPixel(0, 0), Color::Clear());
    // Column 4 lies just outside a width of 4. Written unchecked it would land on (0, 1), which is
    // why the loop below looks at the whole texture.
    t.SetPixel(4, 0, Color::White());
    t.SetPixel(-1, 0, Color::White());
    for (const Color& p : t.GetPixels()) EXPECT_TRUE(p == Color::Clear() || p == t.GetPixel(3, 2));
}

TEST_F(TextureTest, ReadsOutsideClampOrWrap) {
    Texture2D t(2, 1);
    t.SetPixel(0, 0, Color::Red());
    t.SetPixel(1, 0, Color::White());
    t.wrapMode = TextureWrapMode::Clamp;
    // Clamping takes the nearest edge: 5 becomes column 1 and -3 becomes column 0.
    EXPECT_EQ(t.GetPixel(5, 0), Color::White());
    EXPECT_EQ(t.GetPixel(-3, 0), Color::Red());
    t.wrapMode = TextureWrapMode::Repeat;
    // Repeating wraps in both directions: 2 becomes column 0 and -1 becomes column 1.
    EXPECT_EQ(t.GetPixel(2, 0), Color::Red());
    EXPECT_EQ(t.GetPixel(-1, 0), Color::White());
}

TEST_F(TextureTest, GetAndSetPixelsGoRowByRowFromTheBottom) {
    Texture2D t(2, 2);
    // In order these are the pixels (0, 0), (1, 0), (0, 1) and (1, 1).
    std::vector<Color> colors = {Color::Red(), Color::White(), Color::Black(), Color::Magenta()};
    t.SetPixels(colors);
    EXPECT_EQ(t.GetPixel(1, 0), Color::White());
    EXPECT_EQ(t.GetPixel(0, 1), Color::Black());
    EXPECT_EQ(t.GetPixels(), colors);
    // Four bytes per pixel put pixel (1, 1) at byte 12; magenta has full red there and no green in
    // the byte after.
    EXPECT_EQ(t.RawData()[4 * 3 + 0], 255);
    EXPECT_EQ(t.RawData()[4 * 3 + 1], 0);
    // One colour for four pixels is refused as a whole: it is logged, and the old pixels stay.
    t.SetPixels({Color::Red()});
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Texture2D.SetPixels"));
    EXPECT_EQ(t.GetPixel(1, 1), Color::Magenta());
}

TEST_F(TextureTest, ApplyMarksANewRevision) {
    Texture2D t(1, 1);
    const auto before = t.Revision();
    t.SetPixel(0, 0, Color::Red());
    // Setting pixels alone leaves the revision as it was; Apply raises it.
    EXPECT_EQ(t.Revision(), before);
    t.Apply();
    EXPECT_GT(t.Revision(), before);
}

TEST_F(TextureTest, PngRoundTripKeepsPixelsAndOrientation) {
    Texture2D t(3, 2);
    // Marks opposite corners in different colours, so a picture flipped on the way would not
    // match.
    t.SetPixel(0, 0, Color::Red());
    t.SetPixel(2, 1, {0, 0, 1, 0.5f});
    const std::string file = (dataDir / "t.png").string();
    ASSERT_TRUE(t.SavePng(file));
    auto back = Texture2D::LoadPng(file);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Width(), 3);
    EXPECT_EQ(back->Height(), 2);
    EXPECT_EQ(std::vector<std::uint8_t>(back->RawData().begin(), back->RawData().end()),
              std::vector<std::uint8_t>(t.RawData().begin(), t.RawData().end()));
}

TEST_F(TextureTest, UnreadablePngIsLoggedNotThrown) {
    const std::string file = (dataDir / "broken.png").string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(file) << "not a picture";
    EXPECT_EQ(Texture2D::LoadPng(file), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "broken.png"));
}

TEST_F(TextureTest, CloneCopiesPixelsAndSettings) {
    Texture2D t(2, 2, true);
    t.SetName("arm");
    t.SetPixel(1, 1, Color::Red());
    t.wrapMode = TextureWrapMode::Repeat;
    t.filterMode = FilterMode::Point;
    t.anisoLevel = 4;
    auto copy = t.Clone();
    EXPECT_EQ(copy->GetPixels(), t.GetPixels());
    EXPECT_EQ(copy->wrapMode, TextureWrapMode::Repeat);
    EXPECT_EQ(copy->filterMode, FilterMode::Point);
    EXPECT_EQ(copy->anisoLevel, 4);
    EXPECT_TRUE(copy->MipMapped());
    // Writing to the clone must not show in the source, so the two do not share pixels.
    copy->SetPixel(0, 0, Color::White());
    EXPECT_EQ(t.GetPixel(0, 0), Color::Clear());
}

// Adds an assets folder with two pictures of 8 by 4 pixels. The leg has a settings file and the
// arm has none, so the tests can compare given values with defaults.
class SpriteAssetTest : public TextureTest {
protected:
    void SetUp() override {
        TextureTest::SetUp();
        assets = dataDir / "assets";
        std::filesystem::create_directories(assets / "textures");
        Application::SetAssetsPath(assets.string());
        Texture2D t(8, 4);
        ASSERT_TRUE(t.SavePng((assets / "textures" / "arm.png").string()));
        ASSERT_TRUE(t.SavePng((assets / "textures" / "leg.png").string()));
        std::ofstream(assets / "textures" / "leg.json") << R"({"pivot": [0.25, 1], "pixelsPerUnit": 50})";
    }
    std::filesystem::path assets;
};

TEST_F(SpriteAssetTest, SpriteWithoutSettingsHasCentrePivotAnd100PixelsPerUnit) {
    // The sprites path leads to the picture under textures; no sprites folder exists.
    auto* s = AssetStore::Load<Sprite>("sprites/arm");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetTexture(), AssetStore::Load<Texture2D>("textures/arm"));
    EXPECT_EQ(s->Name(), "arm");
    // The pivot is in pixels, half of 8 by 4. The size is in units: 8 / 100 = 0.08 and 4 / 100 =
    // 0.04.
    EXPECT_EQ(s->Pivot(), Vector2(4, 2));
    EXPECT_EQ(s->PixelsPerUnit(), 100.0f);
    EXPECT_EQ(s->Size(), Vector2(0.08f, 0.04f));
}

TEST_F(SpriteAssetTest, SettingsBesideTheTextureGivePivotAndPixelsPerUnit) {
    auto* s = AssetStore::Load<Sprite>("sprites/leg");
    ASSERT_NE(s, nullptr);
    // 0.25 of 8 is 2 and 1 of 4 is 4, so this pivot is on the top edge.
    EXPECT_EQ(s->Pivot(), Vector2(2, 4));
    EXPECT_EQ(s->PivotNormalized(), Vector2(0.25f, 1.0f));
    EXPECT_EQ(s->PixelsPerUnit(), 50.0f);
}

TEST_F(SpriteAssetTest, BrokenSettingsAreReportedAndDefaultsUsed) {
    // Written before the sprite is loaded, as the load reads the settings.
    std::ofstream(assets / "textures" / "arm.json") << R"({"pivot": "middle"})";
    auto* s = AssetStore::Load<Sprite>("sprites/arm");
    // Unlike a material with an unknown key, the sprite still loads, with its defaults.
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "arm.json"));
    EXPECT_EQ(s->PivotNormalized(), Vector2(0.5f, 0.5f));
}

}  // namespace
}  // namespace dh::test
