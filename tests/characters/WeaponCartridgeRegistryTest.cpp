/*
 * Checks the static registry in WeaponCartridge that knows which entity owns a collider and
 * switches body triggers on for the length of a shot. A shot takes the triggers with a token, and
 * the same token must give them back. Entities are added, updated and removed by hand, and the
 * tests watch the entries, the colliders' state and the owner lookup follow. The fixture's own
 * entity is registered from the start, so it holds the first entry.
 */
#include "tests/support/TestBody.h"

namespace dh::test {
namespace {

class WeaponCartridgeRegistryTest : public BodyFixture {
protected:
    TestEntity* MakeEntity(const std::string& name) {
        GameObject* o = GameObject::Create(name);
        // Inactive while it is put together, so that it becomes active with its collider already a
        // trigger with a material. It is not registered here: the tests do that themselves.
        o->SetActive(false);
        auto* e = o->AddComponent<TestEntity>();
        auto* c = o->AddComponent<BoxCollider2D>();
        c->SetTrigger(true);
        c->SetSharedMaterial(flesh);
        o->SetActive(true);
        return e;
    }
};

TEST_F(WeaponCartridgeRegistryTest, TheFirstOwnerKeepsTheTriggersAgainstOtherTokens) {
    WeaponCartridge::ActivateTriggers(10);
    // A second token neither replaces the first nor is remembered, so giving back 20 has no effect
    // while 10 holds the triggers.
    WeaponCartridge::ActivateTriggers(20);
    WeaponCartridge::DeactivateTriggers(20);
    EXPECT_EQ(WeaponCartridge::idTriggers, 10);
    EXPECT_TRUE(vestCollider->IsEnabled());
    WeaponCartridge::DeactivateTriggers(10);
    // 0 stands for no owner, so it cannot serve as a shot's token.
    EXPECT_EQ(WeaponCartridge::idTriggers, 0);
    EXPECT_FALSE(vestCollider->IsEnabled());
}

TEST_F(WeaponCartridgeRegistryTest, OnlyTriggersWithAMaterialAreSwitched) {
    GameObject* body = &entity->GetGameObject();
    auto* solid = GameObject::Create("Solid", &body->GetTransform())->AddComponent<BoxCollider2D>();
    auto* bare = GameObject::Create("Bare", &body->GetTransform())->AddComponent<BoxCollider2D>();
    bare->SetTrigger(true);
    // The two colliders were added after the entity was registered, so its entry has to be rebuilt
    // to include them.
    WeaponCartridge::UpdateEntityTriggers(*entity);
    WeaponCartridge::ActivateTriggers(3);
    WeaponCartridge::DeactivateTriggers(3);
    EXPECT_TRUE(solid->IsEnabled());
    EXPECT_TRUE(bare->IsEnabled());
    EXPECT_FALSE(chestCollider->IsEnabled());
    // Being switched and being owned are separate: a solid collider is left enabled but still
    // leads to its entity.
    EXPECT_EQ(WeaponCartridge::GetEntity(solid), entity);
}

TEST_F(WeaponCartridgeRegistryTest, AnEntityRegisteredDuringAShotHasItsTriggersOnAtOnce) {
    WeaponCartridge::ActivateTriggers(5);
    TestEntity* late = MakeEntity("Late");
    WeaponCartridge::AddEntityTriggers(*late);
    // The entity is told the current state as it registers. Without that, a body appearing in
    // mid-shot would be missed by the rest of the shot.
    EXPECT_EQ(late->journal, std::vector<std::string>{"triggers on"});
    EXPECT_TRUE(late->GetGameObject().GetComponent<BoxCollider2D>()->IsEnabled());
}

TEST_F(WeaponCartridgeRegistryTest, RemovalKeepsTheUsedEntriesCompactAndTheArrayNeverShrinks) {
    TestEntity* b = MakeEntity("B");
    TestEntity* c = MakeEntity("C");
    WeaponCartridge::AddEntityTriggers(*b);
    WeaponCartridge::AddEntityTriggers(*c);
    ASSERT_EQ(WeaponCartridge::entities.size(), 3u);
    WeaponCartridge::RemoveEntityTriggers(*entity);
    EXPECT_EQ(WeaponCartridge::entities.size(), 3u);
    // The later entries move down by one in their old order, so the used ones stay together at the
    // front and the free place is at the end.
    EXPECT_EQ(WeaponCartridge::entities[0]->entity.Get(), b);
    EXPECT_EQ(WeaponCartridge::entities[1]->entity.Get(), c);
    EXPECT_FALSE(WeaponCartridge::entities[2]);
    EXPECT_EQ(WeaponCartridge::GetEntity(vestCollider), nullptr);
    WeaponCartridge::RemoveEntityTriggers(*entity);  // not registered any more: ignored
    TestEntity* d = MakeEntity("D");
    WeaponCartridge::AddEntityTriggers(*d);
    // The new entity takes the place freed at the end, so the array does not grow.
    EXPECT_EQ(WeaponCartridge::entities.size(), 3u);
    EXPECT_EQ(WeaponCartridge::entities[2]->entity.Get(), d);
    EXPECT_TRUE(WeaponCartridge::tempList.empty());
    EXPECT_EQ(WeaponCartridge::GetEntity(nullptr), nullptr);
}

TEST_F(WeaponCartridgeRegistryTest, ACollidersOwnerFollowsTheRegistryAsItChanges) {
    TestEntity* b = MakeEntity("B");
    WeaponCartridge::AddEntityTriggers(*b);
    auto* bCollider = b->GetGameObject().GetComponent<BoxCollider2D>();
    EXPECT_EQ(WeaponCartridge::GetEntity(bCollider), b);
    // A part that grows on after registration counts once the entity is updated.
    auto* grown = GameObject::Create("Grown", &b->GetTransform())->AddComponent<BoxCollider2D>();
    // Being a child of the entity is not enough: the lookup uses what was recorded at
    // registration.
    EXPECT_EQ(WeaponCartridge::GetEntity(grown), nullptr);
    WeaponCartridge::UpdateEntityTriggers(*b);
    EXPECT_EQ(WeaponCartridge::GetEntity(grown), b);
    // A part that is gone belongs to nobody, even after a new one is made.
    Destroy(&grown->GetGameObject());
    // Destruction takes effect at the end of the frame. A collider made afterwards may get the
    // freed address, so an owner still stored for it would show up here.
    Step(1);
    auto* next = GameObject::Create("Next")->AddComponent<BoxCollider2D>();
    EXPECT_EQ(WeaponCartridge::GetEntity(next), nullptr);
    WeaponCartridge::RemoveEntityTriggers(*b);
    EXPECT_EQ(WeaponCartridge::GetEntity(bCollider), nullptr);
    // Removing one entity must not disturb the colliders of the others.
    EXPECT_EQ(WeaponCartridge::GetEntity(vestCollider), entity);
}

}  // namespace
}  // namespace dh::test
