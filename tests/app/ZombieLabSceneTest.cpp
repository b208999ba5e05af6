#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

class ZombieLabSceneTest : public GameFixture {};

// The lowest drawn row of a figure's picture, in world height.
float LowestDrawnRow(const GameObject& figure) {
    const Sprite* sprite = figure.GetComponent<SpriteRenderer>()->GetSprite();
    const Texture2D* texture = sprite->GetTexture();
    for (int y = 0; y < texture->Height(); ++y)
        for (int x = 0; x < texture->Width(); ++x)
            if (texture->GetPixel(x, y).a > 0.5f)
                return figure.GetTransform().Position().y + (static_cast<float>(y) - sprite->Pivot().y) /
                                                                sprite->PixelsPerUnit() *
                                                                figure.GetTransform().LocalScale().y;
    return figure.GetTransform().Position().y;
}

// The person the zombies walk up to stands on the floor the zombies walk on, not half
// under it.
TEST_F(ZombieLabSceneTest, ThePersonStandsOnTheFloorLine) {
    ASSERT_TRUE(world->LoadScene("zombie_lab"));
    const GameObject& floor = Object("Floor");
    const auto* box = floor.GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    const float floorLine = floor.GetTransform().Position().y + box->Offset().y + box->Size().y / 2.0f;
    EXPECT_NEAR(LowestDrawnRow(Object("Target")), floorLine, 0.1f);
}

}  // namespace
}  // namespace dh::test
