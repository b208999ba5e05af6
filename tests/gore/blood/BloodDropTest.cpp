/*
 * Checks how single particles fly and land, without going through the pool. Drops are built by
 * hand with a floor at 0 and stepped in frames of 0.02 s, after which their public state is
 * compared with the expected rest, splat or launch speed. Drops under one parent affect each other
 * when they land close together, and two hits at one point affect the later launch. The Meat tests
 * call SetFloor and OnGetDrops directly.
 */
#include <cmath>

#include "gore/blood/Meat.h"
#include "tests/gore/blood/BloodFixture.h"

namespace dh::test {
namespace {

// Drops under one parent, so each knows the others.
class BloodDropTest : public BloodFixture {
protected:
    // The drop is ready to fall without a hit: gravity and floor are fixed, so the start height
    // decides how long it flies. The splat sits on a child object with a renderer of its own.
    Blood* Drop(GameObject* parent, Vector2 at) {
        GameObject* o = GameObject::Create("Drop", &parent->GetTransform());
        o->GetTransform().SetPosition(at);
        o->AddComponent<SpriteRenderer>();
        auto* drop = o->AddComponent<Blood>();
        GameObject* splat = GameObject::Create("Splat", &o->GetTransform());
        drop->renderOnFloor = splat->AddComponent<SpriteRenderer>();
        drop->sprites.emplace_back(splatSprite);
        drop->gravity = {0, -10};
        drop->floor = 0.0f;
        drop->maxDistSpeed = 1.0f;
        return drop;
    }

    void SetUp() override {
        BloodFixture::SetUp();
        splatSprite = MakeSprite(4, 4, "splat");
    }

    Sprite* splatSprite = nullptr;
};

struct CrowdCase {
    float spacing;
    int splats;
    int gone;
};

class SplatCrowdTest : public BloodDropTest, public ::testing::WithParamInterface<CrowdCase> {};

TEST_P(SplatCrowdTest, AtMostTwoSplatsLieCloseTogether) {
    GameObject* parent = GameObject::Create("Drops");
    Blood* drops[3];
    // Spacing 0.2 puts the drops at x = 0, 0.2 and 0.4, while spacing 3 puts them at 0, 3 and 6. A
    // free fall of 0.5 at 10 units per second squared takes about 0.32 s, well inside the 1.2 s
    // stepped here.
    for (int i = 0; i < 3; ++i) drops[i] = Drop(parent, {static_cast<float>(i) * GetParam().spacing, 0.5f});
    Step(60, 0.02f);
    int splats = 0;
    int gone = 0;
    for (Blood* d : drops) {
        EXPECT_FALSE(d->IsEnabled());  // all have landed
        splats += d->ShowsSplat() ? 1 : 0;
        gone += d->GetGameObject().ActiveInHierarchy() ? 0 : 1;
    }
    EXPECT_EQ(splats, GetParam().splats);
    EXPECT_EQ(gone, GetParam().gone);
    // A drop that was put away still counts in the scene list, so the size stays 3 in both cases.
    EXPECT_EQ(Blood::DropsScene().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Spacings, SplatCrowdTest, ::testing::Values(CrowdCase{0.2f, 2, 1}, CrowdCase{3.0f, 3, 0}));

TEST_F(BloodDropTest, DropFallsUnderGravityAndStopsAtTheFloor) {
    GameObject* parent = GameObject::Create("Drops");
    Blood* drop = Drop(parent, {0, 2});
    // Free fall from height 2 takes about 0.63 s, so the drop is still in the air after 0.2 s and
    // has landed 2 s later.
    Step(10, 0.02f);
    EXPECT_TRUE(drop->IsEnabled());
    EXPECT_LT(drop->GetTransform().Position().y, 2.0f);
    Step(100, 0.02f);
    EXPECT_FALSE(drop->IsEnabled());
    const float rest = drop->GetTransform().Position().y;
    Step(10, 0.02f);
    EXPECT_FLOAT_EQ(drop->GetTransform().Position().y, rest);
    EXPECT_EQ(drop->renderOnFloor->GetSprite(), splatSprite);
}

TEST_F(BloodDropTest, RepeatedHitsAtOneSpotSpurtFaster) {
    MakeBody({0, 1}, 0.0f);
    GameObject* parent = GameObject::Create("Drops");
    Blood* first = Drop(parent, {5, 5});
    Blood* second = Drop(parent, {5, 5});
    for (Blood* d : {first, second}) {
        d->gravity = {0, 0};
        d->angleHit = 90;
        d->speedOnHit = 1.0f;
        d->addSpeedInPoint = 2.0f;
    }
    Step(1, 0.02f);
    first->OnEffectHitBullet(Hit({0, 1}));
    second->OnEffectHitBullet(Hit({0, 1}));
    EXPECT_FLOAT_EQ(first->move.y, 1.0f);
    // An angle of 90 sends the whole speed into y. The first hit gives speedOnHit = 1, and the
    // second at the same point adds addSpeedInPoint once: 1 + 2 = 3.
    EXPECT_FLOAT_EQ(second->move.y, 3.0f);
    EXPECT_EQ(second->scaleSpeed, 2);
    EXPECT_FLOAT_EQ(first->floor, 0.0f);
}

TEST_F(BloodDropTest, MeatLandsWithinSixTenthsOfTheFloorInThousandths) {
    GameObject* o = GameObject::Create("Chunk");
    auto* meat = o->AddComponent<Meat>();
    for (int i = 0; i < 200; ++i) {
        // Each call has to start from the 2.0 passed in. If it built on the previous floor, 200
        // calls could wander out of the range 1.4 to 2.6.
        meat->SetFloor(2.0f);
        EXPECT_GE(meat->floor, 1.4f - 1e-4f);
        EXPECT_LE(meat->floor, 2.6f + 1e-4f);
        const float thousandths = meat->floor * 1000.0f;
        EXPECT_NEAR(thousandths, std::round(thousandths), 0.05f);
    }
}

TEST_F(BloodDropTest, MeatTumblesLandsAndSlidesToRest) {
    GameObject* o = GameObject::Create("Chunk");
    o->AddComponent<SpriteRenderer>();
    auto* meat = o->AddComponent<Meat>();
    meat->skin.emplace_back(splatSprite);
    meat->startSpeed = 2.0f;
    meat->angle = 45;
    meat->gravity = {0, -10};
    meat->speedRotateMax = 360;
    o->GetTransform().SetPosition({0, 1, 0});
    meat->OnGetDrops();
    // The floor is written after OnGetDrops so that 0 is the value in force during the flight.
    meat->floor = 0.0f;
    Step(30, 0.02f);
    EXPECT_TRUE(meat->IsEnabled());
    EXPECT_NE(o->GetTransform().Rotation(), 0.0f);
    Step(60, 0.02f);
    EXPECT_FALSE(meat->IsEnabled());
    // The piece may switch itself off only once its slide time is used up, not at the first touch
    // of the floor.
    EXPECT_LE(meat->timeSlideOnFloor, 0.0f);
    EXPECT_EQ(Meat::CurrentSprite(), 1);
}

}  // namespace
}  // namespace dh::test
