/*
 * Checks how bullet holes are written into a renderer's material. A hit is turned into texture
 * coordinates with a random jitter and stored in the next numbered slot of a material that belongs
 * to that renderer alone, while a counter in the same material tracks the hits. The shared hole
 * material passed to each call only serves as the pattern. The result of the last shader test is
 * kept in static fields, so the order of calls matters in the shader test.
 */
#include <cmath>

#include "gore/sprites/SpriteHoles.h"
#include "platform/core/Random.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/gore/GoreFixture.h"

namespace dh::test {
namespace {

class SpriteHolesTest : public GoreFixture {
protected:
    void SetUp() override {
        GoreFixture::SetUp();
        GameObject* part = GameObject::Create("Torso");
        render = part->AddComponent<SpriteRenderer>();
        render->SetSprite(MakeSprite(MakeTexture(100, 200, Color::White(), "torso"), "torso"));
        holes.SetTexture("_HoleTex", MakeTexture(8, 8, Color::Black(), "hole"));
    }
    // Slots are numbered from 1, and one not yet filled reads as a zero vector. After the first
    // hit the material read here is the renderer's own copy.
    Vector4 Slot(int k) const { return render->SharedMaterial()->GetVector("PositionHole" + std::to_string(k)); }
    int Current() const { return SpriteHoles::GetCurrentHole(*render); }

    SpriteRenderer* render = nullptr;
    Material holes{Shader::holesName};
};

TEST_F(SpriteHolesTest, TheFirstHoleGivesTheRendererItsOwnHoleMaterialAndFillsSlotOne) {
    ASSERT_TRUE(SpriteHoles::AddHole(*render, {0, 0}, &holes));
    ASSERT_TRUE(render->HasMaterialInstance());
    const Material* own = render->SharedMaterial();
    EXPECT_EQ(own->ShaderName(), Shader::holesName);
    EXPECT_NE(own, &holes);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(own->GetInt("_WidthMainTex"), 100);
    EXPECT_EQ(own->GetInt("_HeightMainTex"), 200);
    EXPECT_EQ(SpriteHoles::GetTextureHole(own), SpriteHoles::GetTextureHole(&holes));
    // The centre of the sprite is pixel (50, 100); the jitter keeps u and v within
    // -3.0 .. +3.9 pixels of it before the flooring to thousandths.
    const Vector4 slot = Slot(1);
    // In numbers, u lies in 0.470..0.539 and v in 0.485..0.5195. The lower bounds are floored as
    // well, because flooring the stored value can pull it under the raw limit.
    EXPECT_GE(slot.x, std::floor((50 - 3.0f) / 100 * 1000) / 1000);
    EXPECT_LE(slot.x, (50 + 3.9f) / 100);
    EXPECT_GE(slot.y, std::floor((100 - 3.0f) / 200 * 1000) / 1000);
    EXPECT_LE(slot.y, (100 + 3.9f) / 200);
    EXPECT_EQ(std::fmod(slot.z, 10.0f), 0.0f);
    EXPECT_LE(slot.z, 350.0f);
    EXPECT_EQ(slot.w, 1.0f);
    EXPECT_EQ(holes.GetInt("CurrentHole"), 0);  // the shared asset is never written
}

TEST_F(SpriteHolesTest, TheJitterStaysWithinItsRangeOverManyHits) {
    Random::InitState(3);
    for (int i = 0; i < 300; ++i) {
        // A new renderer for each hit means that each one lands in slot 1; on a single renderer
        // the slots would run out.
        GameObject* o = GameObject::Create("Part");
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(render->GetSprite());
        // This entry point takes the hit in pixels, so pixel (10, 20) gives u in 0.07..0.139 and v
        // in 0.085..0.1195.
        ASSERT_TRUE(SpriteHoles::UpdateCurrentHolePixel(*r, {10, 20}, &holes));
        const Vector4 slot = r->SharedMaterial()->GetVector("PositionHole1");
        EXPECT_GE(slot.x, std::floor((10 - 3.0f) / 100 * 1000) / 1000 - 1e-6f);
        EXPECT_LE(slot.x, (10 + 3.9f) / 100 + 1e-6f);
        EXPECT_GE(slot.y, std::floor((20 - 3.0f) / 200 * 1000) / 1000 - 1e-6f);
        EXPECT_LE(slot.y, (20 + 3.9f) / 200 + 1e-6f);
    }
}

TEST_F(SpriteHolesTest, TwoHitsComputingTheSameSpotFillOneSlot) {
    Random::InitState(11);
    ASSERT_TRUE(SpriteHoles::AddHole(*render, {0.1f, 0.1f}, &holes));
    const Vector4 first = Slot(1);
    // Reseeding makes the second hit compute exactly the first one's coordinates. Such a duplicate
    // still reports success but uses no slot and leaves the counter at 1.
    Random::InitState(11);  // the same jitter again
    ASSERT_TRUE(SpriteHoles::AddHole(*render, {0.1f, 0.1f}, &holes));
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Slot(1), first);
    EXPECT_EQ(Slot(2), Vector4());
    ASSERT_TRUE(SpriteHoles::AddHole(*render, {-0.3f, 0.4f}, &holes));
    EXPECT_EQ(Current(), 2);
    EXPECT_NE(Slot(2), Vector4());
}

TEST_F(SpriteHolesTest, WhenTheSlotsAreUsedUpNoHoleAppearsAndTheCounterKeepsCounting) {
    // Hits are 20 pixels apart across and 25 up, more than the jitter's span of 6.9 pixels, so no
    // two can coincide and share a slot.
    for (int i = 0; i < Shader::holeSlotCount; ++i)
        ASSERT_TRUE(SpriteHoles::AddHole(
            *render, {0.2f * static_cast<float>(i % 4) - 0.3f, 0.25f * static_cast<float>(i / 4) - 0.5f}, &holes));
    EXPECT_EQ(Current(), Shader::holeSlotCount);
    // The nearest earlier hit is 10 pixels away, so this is refused for lack of a slot and not
    // taken as a duplicate. The counter rises even so, which means it can exceed the number of
    // holes shown.
    EXPECT_FALSE(SpriteHoles::AddHole(*render, {0, 0}, &holes));
    EXPECT_FALSE(SpriteHoles::AddHole(*render, {0, 0}, &holes));
    EXPECT_EQ(Current(), Shader::holeSlotCount + 2);
}

TEST_F(SpriteHolesTest, FlippedRenderersMirrorTheHitIntoTheSprite) {
    render->flipX = true;
    Random::InitState(5);
    ASSERT_TRUE(SpriteHoles::AddHole(*render, {0.3f, 0}, &holes));
    // At most (50 - 30 + 3.9) / 100 = 0.239; without mirroring it would be at least 0.77.
    EXPECT_LT(Slot(1).x, 0.3f);  // (50 - 30 + jitter) / 100
}

TEST_F(SpriteHolesTest, AShaderWithoutHolesGetsNoHoleAndOneWarning) {
    Material plain(Shader::defaultName);
    EXPECT_FALSE(SpriteHoles::AddHole(*render, {0, 0}, &plain));
    EXPECT_FALSE(SpriteHoles::TestMaterial(&plain));
    EXPECT_FALSE(SpriteHoles::isSupported);
    // One message covers both the failed AddHole and the direct test of the same shader.
    EXPECT_EQ(log->Count(std::string("[SpriteHoles] ") + Shader::defaultName + ".isSupported: false"), 1);
    EXPECT_FALSE(SpriteHoles::AddHole(*render, {0, 0}, nullptr));
    // Testing another shader replaces the remembered name.
    EXPECT_TRUE(SpriteHoles::TestMaterial(&holes));
    EXPECT_EQ(SpriteHoles::testedNameShader, Shader::holesName);
    EXPECT_EQ(SpriteHoles::GetCurrentHole(&plain), 0);
    render->SetSprite(nullptr);
    // A suitable material is not enough: without a sprite there is no texture to place the hole
    // in.
    EXPECT_FALSE(SpriteHoles::AddHole(*render, {0, 0}, &holes));
}

}  // namespace
}  // namespace dh::test
