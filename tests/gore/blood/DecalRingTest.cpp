/*
 * Checks the helpers that put blood marks into a scene. Decals and DecalsOnFloor hold a limited
 * number of copies and reuse them, the second choosing its template by type name, while
 * SplatterBlood launches pooled drops. Their fields are filled in before the first step, since
 * that step readies them and hides the decal templates; only then are AddDecal and Add called.
 */
#include "gore/blood/Decals.h"
#include "gore/blood/DecalsOnFloor.h"
#include "gore/blood/SplatterBlood.h"
#include "tests/gore/blood/BloodFixture.h"

namespace dh::test {
namespace {

class DecalRingTest : public BloodFixture {};

TEST_F(DecalRingTest, DecalsReuseTheOldestOnceTheRingIsFull) {
    GameObject* stain = GameObject::Create("Stain");
    GameObject* holder = GameObject::Create("Decals");
    auto* placer = holder->AddComponent<Decals>();
    placer->max = 2;
    placer->decal = stain;
    Step(1);
    EXPECT_FALSE(stain->ActiveSelf());
    GameObject* a = placer->AddDecal({1, 0});
    GameObject* b = placer->AddDecal({2, 0});
    GameObject* c = placer->AddDecal({3, 0});
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // With two places, the third request gets the first decal back, moved from x = 1 to x = 3.
    EXPECT_EQ(c, a);
    EXPECT_FLOAT_EQ(a->GetTransform().Position().x, 3.0f);
    EXPECT_EQ(a->GetTransform().Parent(), &holder->GetTransform());
    // Two children mean that no third copy was made and that the template itself was not moved
    // under the holder.
    EXPECT_EQ(holder->GetTransform().ChildCount(), 2);
}

TEST_F(DecalRingTest, FloorDecalsPickTheirTypeOrNothing) {
    GameObject* pool = GameObject::Create("Pool");
    GameObject* smear = GameObject::Create("Smear");
    auto* placer = GameObject::Create("Floor")->AddComponent<DecalsOnFloor>();
    placer->max = 3;
    placer->list = {{"pool", pool}, {"smear", smear}};
    Step(1);
    EXPECT_FALSE(pool->ActiveSelf());
    GameObject* placed = placer->AddDecal({0, 0}, "smear");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Name(), "Smear");
    EXPECT_TRUE(placed->ActiveSelf());
    EXPECT_EQ(placer->AddDecal({0, 0}, "burn"), nullptr);
    // The unknown type "burn" returned null and did not use up a place, so current counts just the
    // one smear.
    EXPECT_EQ(placer->current, 1);
}

TEST_F(DecalRingTest, SplatterLaunchesDropsBesideItsTemplate) {
    GameObject* room = GameObject::Create("Room");
    Blood* source = MakeDropTemplate();
    // The template gets a parent of its own, so the last check can tell that the drop was put
    // beside it and not under the splatter.
    source->GetTransform().SetParent(&room->GetTransform());
    auto* splatter = GameObject::Create("Splatter")->AddComponent<SplatterBlood>();
    splatter->drops = source;
    Step(1);
    EXPECT_EQ(SplatterBlood::Main().Get(), splatter);
    // The arguments after the position are floor height, speed and angle: -1 becomes the drop's
    // floor, and speed 1 at 90 degrees gives a move of 1 straight up.
    Blood* drop = splatter->Add({1, 2}, -1.0f, 1.0f, 90.0f);
    ASSERT_NE(drop, nullptr);
    EXPECT_NE(drop, source);
    EXPECT_TRUE(drop->IsActiveAndEnabled());
    EXPECT_FLOAT_EQ(drop->floor, -1.0f);
    EXPECT_FLOAT_EQ(drop->move.y, 1.0f);
    EXPECT_EQ(drop->GetTransform().Parent(), &room->GetTransform());
}

}  // namespace
}  // namespace dh::test
