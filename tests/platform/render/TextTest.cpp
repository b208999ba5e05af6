/*
 * Checks how Fonts turns text into textures and how Overlay draws them: scripts, caching,
 * wrapping, size limits and colour. Most tests need no frame and look at the size or the opaque
 * pixels of the returned texture. Line counts are read from heights as multiples of LineHeight.
 */
#include <gtest/gtest.h>

#include "platform/render/Fonts.h"
#include "platform/render/Overlay.h"
#include "tests/platform/render/RenderFixture.h"

namespace dh::test {
namespace {

// Counts pixels more than half opaque, so faint glyph edges do not count.
int OpaquePixels(const Texture2D& t) {
    int n = 0;
    for (const Color& c : t.GetPixels()) n += c.a > 0.5f ? 1 : 0;
    return n;
}

using TextTest = RenderFixture;

TEST_F(TextTest, LatinCyrillicAndChineseTextsRender) {
    for (const char* text : {"Score 120", "Убито: 5", "排行榜"}) {
        const Texture2D* t = Fonts::RenderText(text, 24);
        ASSERT_NE(t, nullptr) << text;
        EXPECT_GT(t->Width(), 24) << text;
        EXPECT_GT(OpaquePixels(*t), 20) << text;
    }
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Fonts")) << "both fonts are installed";
}

TEST_F(TextTest, CjkDetection) {
    EXPECT_TRUE(Fonts::ContainsCjk("ok 排行"));
    // The full-width bracket counts as CJK although it is punctuation.
    EXPECT_TRUE(Fonts::ContainsCjk("（"));
    EXPECT_FALSE(Fonts::ContainsCjk("Привет, world"));
    // These bytes are not valid UTF-8; the answer is false and not a failure.
    EXPECT_FALSE(Fonts::ContainsCjk("\xff\xfe broken"));
}

TEST_F(TextTest, SameTextIsRenderedOnceAndWrappingMakesMoreLines) {
    const Texture2D* a = Fonts::RenderText("Highscores", 20);
    // The same pointer comes back for the same text and size, and another size gives another
    // texture.
    EXPECT_EQ(Fonts::RenderText("Highscores", 20), a);
    EXPECT_NE(Fonts::RenderText("Highscores", 30), a);
    const Vector2 one = Fonts::MeasureText("one two three four", 20);
    const Texture2D* wrapped = Fonts::RenderText("one two three four", 20, 60);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_GT(static_cast<float>(wrapped->Height()), one.y * 1.5f);
    EXPECT_GT(Fonts::LineHeight(20), 10);
}

TEST_F(TextTest, WrappingBreaksBetweenWordsAndKeepsLongWordsWhole) {
    const Vector2 word = Fonts::MeasureText("gate", 20);
    const int line = Fonts::LineHeight(20);
    // The box has room for one word and 4 pixels more, so the second word must wrap.
    const Texture2D* twoWords = Fonts::RenderText("gate gate", 20, static_cast<int>(word.x) + 4);
    ASSERT_NE(twoWords, nullptr);
    EXPECT_EQ(twoWords->Height(), 2 * line) << "one word per line";
    EXPECT_LE(static_cast<float>(twoWords->Width()), word.x + 1.0f) << "the breaking space is dropped";
    const Texture2D* lines = Fonts::RenderText("a\n\nb", 20);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->Height(), 3 * line) << "an empty line keeps its place";
    // Three joined words offer no space to break at, and the box holds about one of them, so at
    // least three lines result.
    const Texture2D* glyphs = Fonts::RenderText("gategategate", 20, static_cast<int>(word.x) + 2);
    ASSERT_NE(glyphs, nullptr);
    EXPECT_GE(glyphs->Height(), 3 * line) << "a word wider than the box breaks between glyphs";
}

TEST_F(TextTest, AMegabyteOfTextStaysWithinOneTexture) {
    const std::string words = [] {
        std::string s;
        while (s.size() < (1u << 20)) s += "horde at the gate ";
        return s;
    }();
    const std::string line(1 << 20, 'x');
    // A width of 300 wraps the words; 0 means no wrapping and takes the single unbroken line. Even
    // at one pixel a letter that line would be over a million pixels wide, so the texture cannot
    // simply follow the text.
    for (const int wrap : {300, 0}) {
        const Texture2D* t = Fonts::RenderText(wrap ? words : line, 14, wrap);
        ASSERT_NE(t, nullptr) << wrap;
        EXPECT_LE(t->Width(), 4096) << wrap;
        EXPECT_LE(t->Height(), 4096) << wrap;
        EXPECT_GT(OpaquePixels(*t), 1000) << wrap;
    }
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
    EXPECT_EQ(Fonts::RenderText("", 20), nullptr);
    Overlay::DrawText("", 20, {0, 0}, Color::White(), 0);
    EXPECT_TRUE(Overlay::Queue().empty());
}

TEST_F(TextTest, OverlayTextIsDrawnInItsColour) {
    const Color yellow{1, 1, 0, 1};
    Overlay::DrawText("WWWW", 48, {10, 30}, yellow, 0);
    Step();
    // Captures once and scans that frame. The wider tolerance of 0.1 lets slightly blended glyph
    // pixels count.
    frame = display.CaptureTexture();
    ASSERT_NE(frame, nullptr);
    int tinted = 0;
    for (int y = 30; y < 90; ++y)
        for (int x = 10; x < width; ++x) tinted += NearWithin(frame->GetPixel(x, y), yellow, 0.1f) ? 1 : 0;
    EXPECT_GT(tinted, 50);
}

}  // namespace
}  // namespace dh::test
