/*
 * Tests three components that act when a damage area is hit: one places objects from a ring of
 * five, one removes an object and one trims colliders above a cut line. They are activated
 * directly with the area as argument. Removals wait for the next Step, so the tests step before
 * looking for what is gone, and the owner's journal shows which activations reached a listener.
 */
#include <set>

#include "gore/splicing/SpliceTriggers.h"
#include "platform/physics/CircleCollider2D.h"
#include "tests/gore/SplicingFixture.h"

namespace dh::test {
namespace {

class SplicingAreasTest : public SplicingFixture {};

TEST_F(SplicingAreasTest, RingOfFiveReusesTheFirstSlotsOnTheSixthAndSeventhHit) {
    GameObject* chunk = GameObject::Create("Chunk");
    chunk->SetActive(false);
    auto* create = zombie->AddComponent<CreateGameObject>();
    create->obj.Reset(chunk);
    create->onActivationListener = ComponentListener<CreateGameObject>::Of(*owner, &SplicingOwner::OnCreate);
    // OnStartArea fills the five slots that Activation later draws from, so it has to run first.
    create->OnStartArea(*area);
    ASSERT_EQ(create->list.size(), 5u);
    std::vector<GameObject*> placed;
    for (int i = 0; i < 7; ++i) {
        area->positionHit = {static_cast<float>(i), 1.0f};
        create->Activation(*area);
        // Hit i uses slot i % 5, so hits 5 and 6 come back to slots 0 and 1 and move the objects
        // placed there before.
        placed.push_back(create->list[static_cast<std::size_t>((i % 5))].Get());
    }
    EXPECT_EQ(std::set<GameObject*>(placed.begin(), placed.end()).size(), 5u);
    EXPECT_EQ(placed[5], placed[0]);
    EXPECT_EQ(placed[6], placed[1]);
    EXPECT_EQ(create->current, 2);
    EXPECT_TRUE(placed[0]->ActiveSelf());
    EXPECT_EQ(placed[0]->GetTransform().Position().x, 5.0f);  // moved to the sixth hit
    EXPECT_EQ(placed[1]->GetTransform().Position().x, 6.0f);
    EXPECT_EQ(placed[2]->GetTransform().Position().x, 2.0f);
    EXPECT_EQ(owner->heard.size(), 7u);
    // The listener is told after the index has moved on: seven hits leave current at 7 % 5 = 2,
    // and the last report already says 2.
    EXPECT_EQ(owner->heard.back(), "create 2");
}

TEST_F(SplicingAreasTest, RemoveBodyTakesItsOwnObjectSilentlyOrTheAreasObjectWithTheListener) {
    struct Case {
        ObjectDestroy which;
        bool ownGone, areaGone;
        std::size_t heard;
    };
    for (const Case c : {Case{ObjectDestroy::Current, true, false, 0}, Case{ObjectDestroy::Area, false, true, 1}}) {
        GameObject* areaObject = GameObject::Create("AreaObject");
        AreaDamage* hitArea = MakeArea(areaObject, "a", 1.0f);
        GameObject* own = GameObject::Create("Remover");
        auto* remove = own->AddComponent<RemoveBody>();
        remove->objectDestroy = c.which;
        remove->onActivationListener = ComponentListener<RemoveBody>::Of(*owner, &SplicingOwner::OnRemove);
        // Refs turn false once their object is gone, while the raw pointers could no longer be
        // used to ask.
        const Ref<GameObject> ownRef(own), areaRef(areaObject);
        // Both cases share one owner, so the journal is emptied to count this case's reports
        // alone.
        owner->heard.clear();
        remove->Activation(*hitArea);
        Step();
        EXPECT_EQ(!ownRef, c.ownGone);
        EXPECT_EQ(!areaRef, c.areaGone);
        EXPECT_EQ(owner->heard.size(), c.heard);
    }
}

TEST_F(SplicingAreasTest, SpliceTriggersDropsTheCollidersAboveTheLine) {
    GameObject& part = torso->GetGameObject();
    auto* above = part.AddComponent<CircleCollider2D>();
    above->SetOffset({0, 0.6f});
    auto* below = part.AddComponent<CircleCollider2D>();
    below->SetOffset({0, -0.6f});
    auto* trim = zombie->AddComponent<SpliceTriggers>();
    // One collider is named here, yet its sibling on the same object is the one that goes: offset
    // 0.6 is above the line at 0.2, offset -0.6 is below it.
    trim->body.Reset(below);
    trim->lineSplice = 0.2f;
    const Ref<CircleCollider2D> aboveRef(above), belowRef(below);
    trim->Activation(*area);
    Step();
    EXPECT_FALSE(aboveRef);
    EXPECT_TRUE(belowRef);
    EXPECT_NE(part.GetComponent<BoxCollider2D>(), nullptr);  // offset 0 is below the line
    EXPECT_TRUE(trim);
}

}  // namespace
}  // namespace dh::test
