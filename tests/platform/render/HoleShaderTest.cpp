/*
 * Draws a white body with the holes shader and reads pixels back to see where holes cut through to
 * the background and where blood shows. SetUp prepares one material; a test gives it to the body,
 * sets hole slots on the instance returned, and then renders. PixelAfterFrame has to come before
 * PixelOfLastFrame, which reads further pixels of the same frame. The last two tests cover the
 * shader's declared properties and the fallback for one that does not compile.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "tests/platform/render/RenderFixture.h"

namespace dh::test {
namespace {

constexpr Color white{1, 1, 1, 1};

class HoleShaderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A 40x40 white body part, two world units wide... at 20 px per unit: 80 screen pixels.
        body = AddSprite("Body", MakeSprite(SolidTexture(40, 40, white), 20.0f));
        holes.SetShader(Shader::holesName);
        holes.SetTexture("_HoleTex", SolidTexture(4, 4, white));
        // Clear except for a red border 2 pixels wide. Centred on a hole, the 12 pixels reach 6
        // out from the middle, so the red lies beyond the 4 by 4 hole texture.
        Texture2D* blood = SolidTexture(12, 12, Color::Clear());
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                if (x < 2 || y < 2 || x >= 10 || y >= 10) blood->SetPixel(x, y, red);
        holes.SetTexture("_BloodTex", blood);
        holes.SetInt("_WidthMainTex", 40);
        holes.SetInt("_HeightMainTex", 40);
    }

    SpriteRenderer* body = nullptr;
    Material holes;
};

TEST_F(HoleShaderTest, HolePixelShowsTheBackgroundAndTheRimIsBlood) {
    Material* own = body->SetMaterialInstance(holes);
    own->SetInt("CurrentHole", 1);
    // The centre of the texture; the hole is 4 texture pixels = 8 screen pixels wide.
    own->SetVector("PositionHole1", {0.5f, 0.5f, 0.0f, 1.0f});
    // Offsets here are in screen pixels, two for each texture pixel: +10 is 5 texture pixels out
    // and +30 is 15, still inside the body's half width of 20.
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), background);
    // 5 texture pixels from the centre lies in the blood ring (4..6 pixels out).
    EXPECT_PRED2(Near, PixelOfLastFrame(width / 2 + 10, height / 2), red);
    // Far from the hole the body is untouched.
    EXPECT_PRED2(Near, PixelOfLastFrame(width / 2 + 30, height / 2 + 30), white);
}

TEST_F(HoleShaderTest, UnusedSlotsCutNothing) {
    body->SetMaterialInstance(holes);
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), white);
}

TEST_F(HoleShaderTest, EveryDeclaredSlotIsDrawn) {
    Material* own = body->SetMaterialInstance(holes);
    const std::string last = "PositionHole" + std::to_string(Shader::holeSlotCount);
    // Texture pixel (10, 30): screen (80 - 40 + 20, 60 - 40 + 60).
    own->SetVector(last, {0.25f, 0.75f, 45.0f, 1.0f});
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2 - 20, height / 2 + 20), background);
    EXPECT_PRED2(Near, PixelOfLastFrame(width / 2, height / 2), white);
}

TEST_F(HoleShaderTest, ShaderDeclaresTheHoleContract) {
    const Shader* s = Shader::Find(Shader::holesName);
    ASSERT_NE(s, nullptr);
    for (const char* p : {"PositionHole1", "CurrentHole", "_WidthMainTex", "_HeightMainTex", "_HoleTex", "_BloodTex"})
        EXPECT_TRUE(s->HasProperty(p)) << p;
    EXPECT_TRUE(s->HasProperty("PositionHole" + std::to_string(Shader::holeSlotCount)));
    // One past the last slot must be absent, so that holeSlotCount and the shader's declarations
    // stay in step.
    EXPECT_FALSE(s->HasProperty("PositionHole" + std::to_string(Shader::holeSlotCount + 1)));
    EXPECT_FALSE(Shader::Default().HasProperty("PositionHole1"));
    EXPECT_FALSE(Shader::Default().HasProperty("CurrentHole"));
}

TEST_F(HoleShaderTest, ShaderThatFailsToCompileLogsTheCompilerAndFallsBack) {
    // The vertex source is the regular sprite one, so only the fragment stage can fail, on an
    // undeclared name.
    Shader::Register("Test/Broken", {{"_MainTex", ShaderPropertyKind::Texture, "_MainTex"}},
                     Shader::SpriteVertexSource(), "void main() { gl_FragColor = undefinedThing; }\n");
    Material broken("Test/Broken");
    body->SetSharedMaterial(&broken);
    EXPECT_PRED2(Near, PixelAfterFrame(width / 2, height / 2), white) << "drawn with the default shader";
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Shader 'Test/Broken': fragment stage failed to compile"));
    EXPECT_TRUE(log->Contains("undefinedThing"));
    Step(2);
    // Further frames add no second message, so a failed shader is not reported again each time it
    // is drawn.
    EXPECT_EQ(log->Count("Test/Broken"), 1);
}

}  // namespace
}  // namespace dh::test
