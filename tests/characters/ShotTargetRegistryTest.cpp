/*
 * Exercises the static registry that maps colliders to their entities and switches body triggers
 * on for the length of a shot. One token owns the triggers at a time, and an idTriggers() of 0
 * means that nobody does. Registering an entity applies the current state to it at once, while
 * colliders added later count only after UpdateEntityTriggers. The fixture has already registered
 * one entity, so the tests start from that entry.
 */
#include "characters/ShotTargetRegistry.h"
#include "tests/support/TestBody.h"

namespace dh::test {
namespace {

class ShotTargetRegistryTest : public BodyFixture {
protected:
    // Components are added while the object is inactive, so it becomes active only with its
    // trigger flag and material in place. The entity is not registered here; each test does that
    // when it needs to.
    TestEntity* MakeEntity(const std::string& name) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        auto* e = o->AddComponent<TestEntity>();
        auto* c = o->AddComponent<BoxCollider2D>();
        c->SetTrigger(true);
        c->SetSharedMaterial(flesh);
        o->SetActive(true);
        return e;
    }
};

TEST_F(ShotTargetRegistryTest, TheFirstOwnerKeepsTheTriggersAgainstOtherTokens) {
    ShotTargetRegistry::ActivateTriggers(10);
    // Token 20 comes second, so neither its activation nor its release has an effect. The triggers
    // stay on until 10, the owner, lets go.
    ShotTargetRegistry::ActivateTriggers(20);
    ShotTargetRegistry::DeactivateTriggers(20);
    EXPECT_EQ(ShotTargetRegistry::idTriggers(), 10);
    EXPECT_TRUE(vestCollider->IsEnabled());
    ShotTargetRegistry::DeactivateTriggers(10);
    EXPECT_EQ(ShotTargetRegistry::idTriggers(), 0);
    EXPECT_FALSE(vestCollider->IsEnabled());
}

TEST_F(ShotTargetRegistryTest, OnlyTriggersWithAMaterialAreSwitched) {
    GameObject* body = &entity->GetGameObject();
    auto* solid = GameObject::Create("Solid", &body->GetTransform())->AddComponent<BoxCollider2D>();
    auto* bare = GameObject::Create("Bare", &body->GetTransform())->AddComponent<BoxCollider2D>();
    bare->SetTrigger(true);
    // Both colliders were created after registration, so the entity must be updated before the
    // registry can consider them.
    ShotTargetRegistry::UpdateEntityTriggers(*entity);
    // A full on and off cycle leaves every switched collider disabled, so the two still enabled
    // were never touched. The solid one is nevertheless mapped to its entity.
    ShotTargetRegistry::ActivateTriggers(3);
    ShotTargetRegistry::DeactivateTriggers(3);
    EXPECT_TRUE(solid->IsEnabled());
    EXPECT_TRUE(bare->IsEnabled());
    EXPECT_FALSE(chestCollider->IsEnabled());
    EXPECT_EQ(ShotTargetRegistry::GetEntity(solid), entity);
}

TEST_F(ShotTargetRegistryTest, AnEntityRegisteredDuringAShotHasItsTriggersOnAtOnce) {
    ShotTargetRegistry::ActivateTriggers(5);
    TestEntity* late = MakeEntity("Late");
    ShotTargetRegistry::AddEntityTriggers(*late);
    // A single entry shows that the running shot's state is applied directly, with no "triggers
    // off" before it.
    EXPECT_EQ(late->journal, std::vector<std::string>{"triggers on"});
    EXPECT_TRUE(late->GetGameObject().GetComponent<BoxCollider2D>()->IsEnabled());
}

TEST_F(ShotTargetRegistryTest, RemovalKeepsTheUsedEntriesCompactAndTheArrayNeverShrinks) {
    TestEntity* b = MakeEntity("B");
    TestEntity* c = MakeEntity("C");
    ShotTargetRegistry::AddEntityTriggers(*b);
    ShotTargetRegistry::AddEntityTriggers(*c);
    ASSERT_EQ(ShotTargetRegistry::entities().size(), 3u);
    ShotTargetRegistry::RemoveEntityTriggers(*entity);
    // The size counts slots, not registered entities. B and C move down to 0 and 1, slot 2 becomes
    // empty, and D later fills it without growing the array. Code that walks the array must
    // therefore expect empty slots at the end.
    EXPECT_EQ(ShotTargetRegistry::entities().size(), 3u);
    EXPECT_EQ(ShotTargetRegistry::entities()[0]->entity.Get(), b);
    EXPECT_EQ(ShotTargetRegistry::entities()[1]->entity.Get(), c);
    EXPECT_FALSE(ShotTargetRegistry::entities()[2]);
    EXPECT_EQ(ShotTargetRegistry::GetEntity(vestCollider), nullptr);
    ShotTargetRegistry::RemoveEntityTriggers(*entity);  // not registered any more: ignored
    TestEntity* d = MakeEntity("D");
    ShotTargetRegistry::AddEntityTriggers(*d);
    EXPECT_EQ(ShotTargetRegistry::entities().size(), 3u);
    EXPECT_EQ(ShotTargetRegistry::entities()[2]->entity.Get(), d);
    EXPECT_TRUE(ShotTargetRegistry::tempList().empty());
    EXPECT_EQ(ShotTargetRegistry::GetEntity(nullptr), nullptr);
}

TEST_F(ShotTargetRegistryTest, ACollidersOwnerFollowsTheRegistryAsItChanges) {
    TestEntity* b = MakeEntity("B");
    ShotTargetRegistry::AddEntityTriggers(*b);
    auto* bCollider = b->GetGameObject().GetComponent<BoxCollider2D>();
    EXPECT_EQ(ShotTargetRegistry::GetEntity(bCollider), b);
    // A part that grows on after registration counts once the entity is updated.
    auto* grown = GameObject::Create("Grown", &b->GetTransform())->AddComponent<BoxCollider2D>();
    // Being a child of the entity's object is not enough: the lookup knows only the colliders
    // gathered at registration or at the last update.
    EXPECT_EQ(ShotTargetRegistry::GetEntity(grown), nullptr);
    ShotTargetRegistry::UpdateEntityTriggers(*b);
    EXPECT_EQ(ShotTargetRegistry::GetEntity(grown), b);
    // A part that is gone belongs to nobody, even after a new one is made.
    Destroy(&grown->GetGameObject());
    Step(1);
    // A new collider could reuse the destroyed one's memory, so an entry left under the old
    // pointer would give it the wrong owner.
    auto* next = GameObject::Create("Next")->AddComponent<BoxCollider2D>();
    EXPECT_EQ(ShotTargetRegistry::GetEntity(next), nullptr);
    ShotTargetRegistry::RemoveEntityTriggers(*b);
    EXPECT_EQ(ShotTargetRegistry::GetEntity(bCollider), nullptr);
    EXPECT_EQ(ShotTargetRegistry::GetEntity(vestCollider), entity);
}

TEST_F(ShotTargetRegistryTest, ANewWorldStartsWithAnEmptyRegistryAndItsTriggersOff) {
    ShotTargetRegistry::ActivateTriggers(9);
    ASSERT_EQ(ShotTargetRegistry::GetEntity(vestCollider), entity);
    // The old world must be gone before the new one is built; assigning directly would construct
    // the second while the first still existed.
    world.reset();
    world = std::make_unique<World>();
    EXPECT_EQ(ShotTargetRegistry::idTriggers(), 0);
    EXPECT_TRUE(ShotTargetRegistry::entities().empty());
    TestEntity* next = MakeEntity("Next");
    ShotTargetRegistry::AddEntityTriggers(*next);
    // Token 9 was never released, so "triggers off" proves that ownership ended with the old
    // world.
    EXPECT_EQ(next->journal, std::vector<std::string>{"triggers off"}) << "no shot holds this world's triggers";
}

}  // namespace
}  // namespace dh::test
