/*
 * Checks how a physics material is looked up in a list of damage scales, and how a material tied
 * to a sprite is put on colliders. Materials are registered in AssetStore first because the
 * lookups compare names, and an unregistered material has none.
 */
#include <memory>

#include "gore/materials/PhysicMaterialSprite.h"
#include "gore/materials/PhysicsMaterialMultiply.h"
#include "platform/core/AssetStore.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/gore/GoreFixture.h"

namespace dh::test {
namespace {

class PhysicsMaterialMultiplyTest : public GoreFixture {
protected:
    // The store takes ownership through the unique_ptr and hands back the stored asset. The cast
    // holds because that asset was just made as a PhysicsMaterial2D.
    static PhysicsMaterial2D* Material(const std::string& name) {
        return static_cast<PhysicsMaterial2D*>(
            AssetStore::Add("physics/" + name, std::make_unique<PhysicsMaterial2D>()));
    }
};

TEST_F(PhysicsMaterialMultiplyTest, LookupsMatchByNameAndUnlistedMaterialsHaveTheirOwnDefaults) {
    PhysicsMaterial2D* glass = Material("glass");
    PhysicsMaterial2D* wall = Material("wall");
    PhysicsMaterial2D* other = Material("other");
    PhysicsMaterial2D sameNameAsGlass;  // not in the store: no name
    // Glass is listed twice and the first entry wins, so the 9s are not reached. The flag picks
    // the first figure on true and the second on false; left out, it counts as true.
    const std::vector<PhysicsMaterialMultiply> list = {{glass, 0.8f, 0.5f}, {wall, 1.0f, 0.0f}, {glass, 9.0f, 9.0f}};
    EXPECT_FLOAT_EQ(PhysicsMaterialMultiply::GetScaleDamage(glass, list, true, 7.0f), 0.8f);
    EXPECT_FLOAT_EQ(PhysicsMaterialMultiply::GetScaleDamage(glass, list, false, 7.0f), 0.5f);
    EXPECT_FLOAT_EQ(PhysicsMaterialMultiply::GetScaleDamage(other, list, true, 7.0f), 7.0f);
    EXPECT_FLOAT_EQ(PhysicsMaterialMultiply::GetScaleDamage(other, list), 0.0f);
    EXPECT_FLOAT_EQ(PhysicsMaterialMultiply::GetScaleDamage(glass, list), 0.8f);
    EXPECT_TRUE(PhysicsMaterialMultiply::StopBullet(wall, list));
    EXPECT_FALSE(PhysicsMaterialMultiply::StopBullet(glass, list));
    // An unlisted material scales to 0 by default yet does not stop a bullet, so one answer can't
    // be derived from the other.
    EXPECT_FALSE(PhysicsMaterialMultiply::StopBullet(other, list));
    EXPECT_FALSE(PhysicsMaterialMultiply::StopBullet(nullptr, list));
    EXPECT_FALSE(PhysicsMaterialMultiply::StopBullet(&sameNameAsGlass, list));
}

TEST_F(PhysicsMaterialMultiplyTest, ASpritesMaterialGoesOnEveryColliderOfTheRenderersObject) {
    PhysicsMaterial2D* bone = Material("bone");
    GameObject* part = GameObject::Create("Leg");
    auto* renderer = part->AddComponent<SpriteRenderer>();
    auto* upper = part->AddComponent<BoxCollider2D>();
    auto* lower = part->AddComponent<BoxCollider2D>();
    Sprite* boneSprite = MakeSprite(4, 4, "bone");
    const PhysicMaterialSprite pair{boneSprite, bone};
    renderer->SetSprite(MakeSprite(4, 4, "flesh"));
    // A renderer showing another sprite gives false, and its colliders keep what they had.
    EXPECT_FALSE(pair.ApplyTo(*renderer));
    EXPECT_EQ(upper->SharedMaterial(), nullptr);
    renderer->SetSprite(boneSprite);
    EXPECT_TRUE(pair.ApplyTo(*renderer));
    EXPECT_EQ(upper->SharedMaterial(), bone);
    EXPECT_EQ(lower->SharedMaterial(), bone);
}

}  // namespace
}  // namespace dh::test
