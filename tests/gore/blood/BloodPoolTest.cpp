/*
 * Checks the pools that hand out particles as copies of a template. Max() limits each kind,
 * GetDropsList goes round the slots as a ring but prefers a free one, and destroying a particle
 * empties its kind's list. Each test sets the limits before it first asks for a particle or a
 * list, because the pool takes its size from them.
 */
#include <set>

#include "gore/blood/BloodLimits.h"
#include "gore/blood/Meat.h"
#include "gore/blood/SourceOfBlood.h"
#include "tests/gore/blood/BloodFixture.h"

namespace dh::test {
namespace {

class BloodPoolTest : public BloodFixture {};

TEST_F(BloodPoolTest, PoolNeverGrowsAndReusesTheNextSlotWhenAllAreInUse) {
    Blood::Max() = 4;
    Blood* source = MakeDropTemplate();
    std::set<BloodBase*> handed;
    std::vector<BloodBase*> order;
    for (int i = 0; i < 4; ++i) {
        BloodBase* drop = SourceOfBlood::GetDropsList(*source);
        ASSERT_NE(drop, nullptr);
        EXPECT_TRUE(drop->GetGameObject().ActiveInHierarchy());
        EXPECT_NE(drop, source);
        handed.insert(drop);
        order.push_back(drop);
    }
    // The set drops duplicates, so four entries mean four different particles.
    EXPECT_EQ(handed.size(), 4u);
    EXPECT_EQ(order[0]->GetGameObject().Name(), "Drop.1");

    // All four are in use: the ring goes on to the next slot, nothing new is made.
    BloodBase* fifth = SourceOfBlood::GetDropsList(*source);
    EXPECT_EQ(fifth, order[0]);
    BloodBase* sixth = SourceOfBlood::GetDropsList(*source);
    EXPECT_EQ(sixth, order[1]);
    EXPECT_EQ(Blood::ListDrops().size(), 4u);
    // Passing true counts inactive objects as well, so a template that is switched off would still
    // be found: 4 copies + 1 template = 5.
    EXPECT_EQ(FindObjectsOfType<Blood>(true).size(), 5u);  // template + pool
}

TEST_F(BloodPoolTest, FreeParticleIsPreferredOverTheOneInUse) {
    Blood::Max() = 3;
    Blood* source = MakeDropTemplate();
    BloodBase* a = SourceOfBlood::GetDropsList(*source);
    BloodBase* b = SourceOfBlood::GetDropsList(*source);
    BloodBase* c = SourceOfBlood::GetDropsList(*source);
    ASSERT_TRUE(a && b && c);
    b->GetGameObject().SetActive(false);
    // The ring points at `a` next, but `b` is free.
    EXPECT_EQ(SourceOfBlood::GetDropsList(*source), b);
}

TEST_F(BloodPoolTest, EmptyLimitHandsOutNothing) {
    Blood::Max() = 0;
    Blood* source = MakeDropTemplate();
    // A limit of zero yields null rather than the template itself, so code that takes a particle
    // must be ready for null.
    EXPECT_EQ(SourceOfBlood::GetDropsList(*source), nullptr);
    EXPECT_TRUE(Blood::ListDrops().empty());
    EXPECT_EQ(FindObjectsOfType<Blood>(true).size(), 1u);
}

TEST_F(BloodPoolTest, KindsKeepTheirOwnPools) {
    Blood::Max() = 2;
    Meat::Max() = 5;
    Blood* drop = MakeDropTemplate();
    GameObject* chunk = GameObject::Create("Chunk");
    chunk->AddComponent<SpriteRenderer>();
    auto* meat = chunk->AddComponent<Meat>();
    chunk->SetActive(false);
    // Each component returns the list of its own kind, 2 slots against 5, so drops cannot use up
    // the places meant for meat.
    EXPECT_EQ(drop->GetListObjects().size(), 2u);
    EXPECT_EQ(meat->GetListObjects().size(), 5u);
    BloodBase* piece = SourceOfBlood::GetDropsList(*meat);
    ASSERT_NE(piece, nullptr);
    EXPECT_NE(dynamic_cast<Meat*>(piece), nullptr);
}

TEST_F(BloodPoolTest, DestroyedDropForgetsThePool) {
    Blood::Max() = 2;
    Blood* source = MakeDropTemplate();
    ASSERT_NE(SourceOfBlood::GetDropsList(*source), nullptr);
    BloodBase* second = SourceOfBlood::GetDropsList(*source);
    ASSERT_NE(second, nullptr);
    Destroy(&second->GetGameObject());
    Step(1);
    // The whole list goes, not just the slot of the destroyed drop, although the first drop still
    // exists.
    EXPECT_TRUE(Blood::ListDrops().empty());
}

TEST_F(BloodPoolTest, HitEffectsOptionSizesThePoolsFromTheRagdollLimit) {
    BloodLimits::Apply(true, 5);
    // With a ragdoll limit of 5 the pools get 4 x 5 = 20 drops and 3 x 5 = 15 pieces of meat.
    EXPECT_EQ(Blood::Max(), 20);
    EXPECT_EQ(Meat::Max(), 15);
    // Switched off, the option brings both limits to zero whatever the ragdoll limit is. No pool
    // has been built yet, so the template below meets the new limit.
    BloodLimits::Apply(false, 5);
    Blood* source = MakeDropTemplate();
    EXPECT_EQ(SourceOfBlood::GetDropsList(*source), nullptr);
    EXPECT_EQ(Meat::Max(), 0);
}

}  // namespace
}  // namespace dh::test
