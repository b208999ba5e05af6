/*
 * Checks the smoke of a wound. A hit ties it to a spot on a collider, it stays hidden for a delay,
 * then puffs where that spot has moved to, and it goes on in slower puffs until its time has run
 * out. The smokes share a static list, through which a new hit close to an old one on the same
 * collider puts the old smoke away. Colour fades along with each puff, and a destroyed body ends
 * the smoke.
 */
#include "gore/blood/CloudSmokeHit.h"
#include "tests/gore/blood/ParticleFixture.h"

namespace dh::test {
namespace {

class CloudSmokeHitTest : public ParticleFixture {
protected:
    void SetUp() override {
        ParticleFixture::SetUp();
        holder = GameObject::Create("Effects");
    }

    CloudSmokeHit* Smoke(int frames = 5, int speed = 10) {
        CloudSmokeHit* smoke = Animated<CloudSmokeHit>("Smoke", frames, speed, holder);
        smoke->GetGameObject().SetActive(true);
        return smoke;
    }

    // A hit on `part`, a second body part with its own collider.
    HitBullet HitOn(Collider2D* part, Vector2 point) const {
        // The hit names its collider twice, directly and in the raycast result. Both are replaced
        // so that they agree.
        HitBullet hit = Hit(point);
        hit.collider = part;
        hit.raycastHit.collider = part;
        return hit;
    }

    GameObject* holder = nullptr;
};

// One row holds the second hit's position, whether it strikes another collider, and whether the
// first smoke, at (0, 1), survives it.
struct ReplaceCase {
    Vector2 second;
    bool otherPart;
    bool firstStays;
};

class SmokeReplaceTest : public CloudSmokeHitTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(SmokeReplaceTest, ANewHitNextToAnOldOneOnTheSameBodyTakesItsPlace) {
    MakeBody({0, 1}, 0.0f);
    GameObject* otherBody = GameObject::Create("Other");
    Collider2D* otherPart = otherBody->AddComponent<BoxCollider2D>();
    CloudSmokeHit* first = Smoke();
    CloudSmokeHit* second = Smoke();
    first->OnEffectHitBullet(Hit({0, 1}));
    const ReplaceCase c = GetParam();
    second->OnEffectHitBullet(c.otherPart ? HitOn(otherPart, c.second) : Hit(c.second));
    EXPECT_EQ(first->GetGameObject().ActiveInHierarchy(), c.firstStays);
    EXPECT_TRUE(second->GetGameObject().ActiveInHierarchy());
    // A replaced smoke is only deactivated and keeps its place in the list, so there are two
    // entries in every case.
    EXPECT_EQ(CloudSmokeHit::List().size(), 2u);
}

// On the same collider a distance of 0.2 replaces the old smoke and 0.3 does not, so the limit
// lies between them. On another collider even distance 0 leaves both.
INSTANTIATE_TEST_SUITE_P(Distances, SmokeReplaceTest,
                         ::testing::Values(ReplaceCase{{0.2f, 1.0f}, false, false},
                                           ReplaceCase{{0.3f, 1.0f}, false, true},
                                           ReplaceCase{{0.0f, 1.0f}, true, true}));

TEST_F(CloudSmokeHitTest, PuffsAfterItsDelayWhereTheBodyHasMovedTo) {
    MakeBody({0, 1}, 0.0f);
    CloudSmokeHit* smoke = Smoke();
    smoke->OnEffectHitBullet(Hit({0.1f, 1.2f}));
    EXPECT_GE(smoke->delayStart, 0.25f);
    EXPECT_LE(smoke->delayStart, 1.25f);
    EXPECT_FALSE(smoke->GetComponent<SpriteRenderer>()->IsEnabled());  // nothing until it puffs
    collider->GetTransform().SetPosition({4, 1, 0});
    // Five frames are 0.1 s, less than the shortest delay of 0.25 s. The 70 that follow bring the
    // total to 1.5 s, past the longest delay of 1.25 s.
    Step(5, 0.02f);
    EXPECT_FALSE(smoke->animator->IsPlaying());
    Step(70, 0.02f);
    EXPECT_TRUE(smoke->animator->IsPlaying());
    EXPECT_TRUE(smoke->GetComponent<SpriteRenderer>()->IsEnabled());
    EXPECT_NE(smoke->GetComponent<SpriteRenderer>()->GetSprite(), nullptr);
    // The hit lay (0.1, 0.2) from the body's centre at (0, 1). With the body at (4, 1) the puff
    // belongs at (4.1, 1.2), and the tolerance leaves room for a little drift.
    EXPECT_NEAR(smoke->GetTransform().Position().x, 4.1f, 0.05f);
    EXPECT_NEAR(smoke->GetTransform().Position().y, 1.2f, 0.05f);
}

TEST_F(CloudSmokeHitTest, WoundKeepsSmokingInSlowerPuffsUntilItsTimeRunsOut) {
    MakeBody({0, 1}, 0.0f);
    CloudSmokeHit* smoke = Smoke(5, 30);
    smoke->speed = 1.0f;
    smoke->distanceFade = 0.5f;
    smoke->timeLive = 1.5f;
    smoke->delayStart = 0.25f;
    smoke->OnEffectHitBullet(Hit({0, 1}));
    // Fourteen frames are 0.28 s, just past the delay of 0.25 s, so the first puff has begun.
    Step(14, 0.02f);
    ASSERT_TRUE(smoke->animator->IsPlaying());
    // speed / distanceFade x frames: 10 frames a second.
    EXPECT_EQ(smoke->animator->speed, 10);
    // The lowest speed seen so far is kept, starting from that of the first puff, so any later
    // puff that plays slower sets slowed. The loop may run for 4 s, well beyond the 1.5 s the
    // smoke lives.
    int slowest = smoke->animator->speed;
    bool slowed = false;
    for (int i = 0; i < 200 && smoke->GetGameObject().ActiveInHierarchy(); ++i) {
        Step(1, 0.02f);
        if (smoke->animator->speed < slowest) slowed = true;
        slowest = std::min(slowest, smoke->animator->speed);
    }
    EXPECT_TRUE(slowed);
    EXPECT_FALSE(smoke->GetGameObject().ActiveInHierarchy());
    EXPECT_LE(smoke->currentTimerLive, 0.0f);
}

TEST_F(CloudSmokeHitTest, ColourFadesOverAPuff) {
    MakeBody({0, 1}, 0.0f);
    CloudSmokeHit* smoke = Smoke(4, 10);
    smoke->colorStart = {0.8f, 0.8f, 0.8f, 1.0f};
    smoke->colorFade = {0.4f, 0.4f, 0.4f, 0.0f};
    smoke->speed = 1.0f;
    smoke->distanceFade = 0.5f;
    smoke->OnEffectHitBullet(Hit({0, 1}));
    EXPECT_EQ(smoke->GetComponent<SpriteRenderer>()->color, smoke->colorStart);
    // Reset starts a puff at once instead of sitting out the delay, so the fade is timed from
    // here.
    smoke->Reset({0, 1});
    // Eight frames a second over four frames: faded out within the half second.
    float lastAlpha = 2.0f;
    int steps = 0;
    for (; steps < 40 && lastAlpha > 0.0f; ++steps) {
        Step(1, 0.02f);
        const Color c = smoke->GetComponent<SpriteRenderer>()->color;
        EXPECT_LE(c.a, lastAlpha);
        // Red and alpha fade by the same fraction: at alpha 0.5 red is 0.8 - 0.4 x 0.5 = 0.6.
        EXPECT_NEAR(c.r, 0.8f - 0.4f * (1.0f - c.a), 1e-4f);
        lastAlpha = c.a;
    }
    EXPECT_FLOAT_EQ(lastAlpha, 0.0f);
    EXPECT_LE(steps, 30);
}

TEST_F(CloudSmokeHitTest, GoneBodyPutsTheSmokeAway) {
    MakeBody({0, 1}, 0.0f);
    CloudSmokeHit* smoke = Smoke();
    smoke->OnEffectHitBullet(Hit({0, 1}));
    Destroy(&collider->GetGameObject());
    // The body is destroyed during the delay, and 1.4 s outlasts even the longest one. The smoke
    // has to notice the loss rather than puff at its last known spot.
    Step(70, 0.02f);
    EXPECT_FALSE(smoke->GetGameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace dh::test
