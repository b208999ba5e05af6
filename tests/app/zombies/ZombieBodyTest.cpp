/*
 * Checks what bullets, kicks and area damage do to a zombie's body, from the ragdoll's pose and
 * joints to corpse removal, baking and the money and score a hit pays. Tests load zombies by kind
 * and position, shoot with ShootAt and read the contact from the static HitBullet::lastHit before
 * shooting again. The lists rigidbodies and spritesRigidbodies run in parallel, so an index found
 * in one is used in the other. Shots act at once, while destroyed objects and colliders of new
 * parts need a Step to take effect.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "characters/HitBullet.h"
#include "characters/ZombieBehaviour.h"
#include "gore/areas/AreaDamage.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/app/zombies/ZombieFixture.h"

namespace dh::test {
namespace {

// Empty references are skipped. A name that is not found fails the test without stopping it, and
// gives null.
AreaDamage* AreaNamed(ZombieInHome& zombie, const std::string& name) {
    for (const Ref<AreaDamage>& a : zombie.areas())
        if (a && a->areaName == name) return a.Get();
    ADD_FAILURE() << "no area " << name;
    return nullptr;
}

// Matches the end of the object's name: the part "Голова" finds a body whose name ends in
// ".body.ГоловаBody".
Rigidbody2D* BodyNamed(const ZombieInHome& zombie, const std::string& part) {
    for (const Ref<Rigidbody2D>& b : zombie.rigidbodies)
        if (b && b->GetGameObject().Name().ends_with(".body." + part + "Body")) return b.Get();
    ADD_FAILURE() << "no body " << part;
    return nullptr;
}

// Either body may carry the joint, so both directions are tried. A joint being destroyed can still
// be found until the frame ends, and counts as gone.
bool Jointed(const Rigidbody2D& a, const Rigidbody2D& b) {
    for (Joint2D* j : FindObjectsOfType<Joint2D>(true))
        if (!j->IsDestroying() && ((j->GetComponent<Rigidbody2D>() == &a && j->ConnectedBody() == &b) ||
                                   (j->GetComponent<Rigidbody2D>() == &b && j->ConnectedBody() == &a)))
            return true;
    return false;
}

using ZombieBodyTest = ZombieFixture;

TEST_F(ZombieBodyTest, AFatalShotKillsAndPushesTheRagdollInTheSameContact) {
    Load({{"walker", {0, 0}}});
    ZombieInHome* zombie = Zombie(0);
    zombie->StartMove(0.0f);  // no fall along a walk, only the bullet's push
    // Low enough for a single contact to be fatal.
    zombie->health = 0.5f;
    ShootAt(AreaNamed(*zombie, "torso")->GetWorldPosition());
    ASSERT_TRUE(zombie->isDead);
    ASSERT_TRUE(HitBullet::lastHit.collider);
    const GameObject& hit = HitBullet::lastHit.collider->GetGameObject();
    // The hit object is the sprite of a part; its place in the sprite list gives the body to
    // examine.
    const auto part = std::find_if(zombie->spritesRigidbodies.begin(), zombie->spritesRigidbodies.end(),
                                   [&hit](const Ref<SpriteRenderer>& r) { return &r->GetGameObject() == &hit; });
    ASSERT_NE(part, zombie->spritesRigidbodies.end());
    const Rigidbody2D* body =
        zombie->rigidbodies[static_cast<std::size_t>(part - zombie->spritesRigidbodies.begin())].Get();
    // No Step has run since the shot, so both the switch to simulation and the speed must come
    // from within the shot itself.
    ASSERT_TRUE(body->IsSimulated());
    EXPECT_GT(body->Velocity().x, 0.5f) << hit.Name() << " pushed along the ray before any physics step";
}

// Where each switched-off ragdoll part of the zombie lies.
std::vector<Vector2> RagdollPose(const ZombieInHome& zombie) {
    // Kept in the order of rigidbodies, so that entry i can be compared with entry i of the drawn
    // pose.
    std::vector<Vector2> at;
    for (const Ref<Rigidbody2D>& b : zombie.rigidbodies) at.push_back(b->GetTransform().Position().XY());
    return at;
}

// The pose drawn now, on the physics floor.
std::vector<Vector2> DrawnPoseOnTheFloor(const ZombieInHome& zombie) {
    std::vector<Vector2> at;
    // The height of the drawn zombie above its physics floor. Drawn at 1.5 with the floor at 1.2,
    // for example, each sprite position is lowered by 0.3.
    const float slide = zombie.GetTransform().Position().y - zombie.floor;
    for (const Ref<SpriteRenderer>& r : zombie.spritesRigidbodies)
        at.push_back(r->GetTransform().Position().XY() - Vector2{0.0f, slide});
    return at;
}

// A shot that can tear limbs off first lays the ragdoll of the zombie it meets in the pose
// drawn now; the zombies it does not meet keep theirs untouched.
TEST_F(ZombieBodyTest, AShotPosesTheRagdollOfTheZombieItMeetsOnly) {
    Load({{"walker", {0, 0}}, {"walker", {6, 0}}});
    Step(20);  // both walk, so the drawn pose has left the template's
    ZombieInHome* hit = Zombie(0);
    ZombieInHome* missed = Zombie(1);
    // Enough health to survive the hit, so the test sees the ragdoll being posed without a death
    // to set it moving.
    hit->health = 1000.0f;
    const std::vector<Vector2> drawn = DrawnPoseOnTheFloor(*hit);
    // The two poses must differ before the shot, or their agreement afterwards would prove
    // nothing.
    ASSERT_GT(Vector2::Distance(RagdollPose(*hit)[0], drawn[0]), 0.01f);
    const std::vector<Vector2> missedBefore = RagdollPose(*missed);
    ShootAt(AreaNamed(*hit, "torso")->GetWorldPosition());
    ASSERT_EQ(HitBullet::lastHit.entity.Get(), hit);
    ASSERT_FALSE(hit->isDead);
    const std::vector<Vector2> posed = RagdollPose(*hit);
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_LT(Vector2::Distance(posed[i], drawn[i]), 1e-4f) << hit->rigidbodies[i]->GetGameObject().Name();
    // Compared exactly, without a tolerance: the missed zombie's parts must not have been written
    // to at all.
    EXPECT_EQ(RagdollPose(*missed), missedBefore);
}

TEST_F(ZombieBodyTest, TwoShotsAtTheHeadKillAndThenSeverIt) {
    Load({{"walker", {0, 0}}});
    ZombieInHome* zombie = Zombie(0);
    AreaDamage* head = AreaNamed(*zombie, "head");
    // Taken once and used for both shots. No frame passes between them, so the head is still there
    // when the second ray comes.
    const Vector2 aim = head->GetWorldPosition();
    ShootAt(aim);
    EXPECT_TRUE(zombie->isDead) << "a head part takes ten times the damage";
    Rigidbody2D* headBody = BodyNamed(*zombie, "Голова");
    Rigidbody2D* torsoBody = BodyNamed(*zombie, "Тело");
    // The first shot kills but leaves the neck joint whole; the second one breaks it.
    EXPECT_TRUE(Jointed(*headBody, *torsoBody));
    ShootAt(aim);
    EXPECT_FALSE(Jointed(*headBody, *torsoBody));
    EXPECT_NE(headBody->GetTransform().Parent(), &zombie->GetTransform()) << "the head left the body";
    // Time for the loose head to drift away from the torso, which a joint would have prevented.
    Step(60);
    const float apart = Vector2::Distance(headBody->Position(), torsoBody->Position());
    EXPECT_GT(apart, 0.3f);
}

TEST_F(ZombieBodyTest, ACutTorsoGivesTwoHalvesThatCanBothBeHitAgain) {
    Load({{"brute", {0, 0}}});
    ZombieInHome* zombie = Zombie(0);
    AreaDamage* torso = AreaNamed(*zombie, "torso");
    // A cut adds one body to the list, so the count tells when the torso has come apart.
    const std::size_t parts = zombie->rigidbodies.size();
    const Vector2 line = torso->GetWorldPosition();
    // Fires from three units to the right of the point, towards the left.
    const auto fromBehind = [this](Vector2 at) { ShootAt(at + Vector2{3.0f, 0.0f}, at); };
    // Stops at the shot that cuts, so that no further one hits the halves; twelve shots is the
    // limit.
    for (int shot = 0; shot < 12 && zombie->rigidbodies.size() == parts; ++shot) fromBehind(line);
    ASSERT_EQ(zombie->rigidbodies.size(), parts + 1) << "cut in two";
    // The new half is appended to both lists, while zombie->body remains the upper one.
    const Rigidbody2D* lower = zombie->rigidbodies.back().Get();
    ASSERT_NE(lower, nullptr);
    EXPECT_TRUE(lower->IsSimulated());

    const SpriteRenderer* lowerRender = zombie->spritesRigidbodies.back().Get();
    Step(1);  // the new colliders join the physics world
    // The height of the shot line above the torso's origin. Both halves are then aimed at in their
    // own local space, since they may have moved: half of this height falls on the lower half, and
    // 0.06 above it on the upper.
    const float cut = line.y - zombie->body->Position().y;
    fromBehind(lowerRender->GetTransform().TransformPoint({0.0f, cut * 0.5f}));
    ASSERT_TRUE(HitBullet::lastHit.collider);
    EXPECT_EQ(HitBullet::lastHit.entity.Get(), zombie);
    EXPECT_EQ(&HitBullet::lastHit.collider->GetGameObject(), &lowerRender->GetGameObject())
        << "the lower half, not " << HitBullet::lastHit.collider->GetGameObject().Name();

    fromBehind(zombie->body->TransformPoint({0.0f, cut + 0.06f}));
    ASSERT_TRUE(HitBullet::lastHit.collider);
    EXPECT_EQ(HitBullet::lastHit.entity.Get(), zombie);
    EXPECT_EQ(&HitBullet::lastHit.collider->GetGameObject(), &zombie->body->GetGameObject())
        << "the upper half, not " << HitBullet::lastHit.collider->GetGameObject().Name();
}

TEST_F(ZombieBodyTest, TheCorpseLimitRemovesTheOldestCorpse) {
    ZombieInHome::SetMaxRagdolls(2);
    Load({{"walker", {0, 0}}, {"walker", {3, 0}}, {"walker", {6, 0}}});
    // References rather than plain pointers, because a Ref turns false once its zombie is
    // destroyed.
    Ref<ZombieInHome> first = Zombie(0), second = Zombie(1), third = Zombie(2);
    for (ZombieInHome* z : {first.Get(), second.Get(), third.Get()}) z->DamageFromArea(100);
    Step(1);
    EXPECT_FALSE(first) << "destroyed at the end of the frame";
    ASSERT_EQ(ZombieInHome::ragdolls().size(), 2u);
    // The list runs from the newest corpse to the oldest. With a limit of two and deaths in the
    // order first, second, third, it holds third and second.
    EXPECT_EQ(ZombieInHome::ragdolls()[0].Get(), third.Get());
    EXPECT_EQ(ZombieInHome::ragdolls()[1].Get(), second.Get());
}

TEST_F(ZombieBodyTest, TheBodiesAndCorpsesKeptBelongToTheirWorld) {
    ZombieInHome::SetMaxRagdolls(2);
    Load({{"walker", {0, 0}}, {"walker", {3, 0}}});
    Ref<ZombieInHome> fallen = Zombie(0);
    fallen->DamageFromArea(100);
    Step(1);
    // A corpse still counts among the entities, so both zombies are there.
    ASSERT_EQ(ZombieInHome::entities().size(), 2u);
    ASSERT_EQ(ZombieInHome::ragdolls()[0].Get(), fallen.Get());
    // The old world is dropped first on purpose: a plain assignment would build the new world
    // while the old one was still alive.
    world.reset();
    world = std::make_unique<World>();
    EXPECT_TRUE(ZombieInHome::entities().empty());
    EXPECT_EQ(ZombieInHome::maxRagdolls(), 6) << "a new world keeps six corpses";
    // The list may have slots, but none may still point to a zombie of the old world.
    for (const Ref<ZombieInHome>& slot : ZombieInHome::ragdolls()) EXPECT_FALSE(slot);
}

TEST_F(ZombieBodyTest, ACorpseLimitBelowOneKeepsTheNewestCorpse) {
    ZombieInHome::SetMaxRagdolls(0);
    Load({{"walker", {0, 0}}, {"walker", {3, 0}}});
    Ref<ZombieInHome> first = Zombie(0), second = Zombie(1);
    first->DamageFromArea(100);
    second->DamageFromArea(100);
    Step(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    // The limit of 0 asked for above is raised to 1, so the second death pushes out the first
    // corpse and keeps its own.
    EXPECT_EQ(ZombieInHome::maxRagdolls(), 1);
}

TEST_F(ZombieBodyTest, ACorpseAtRestBakesIntoPlainSprites) {
    Load({{"walker", {0, 0}}});
    ZombieInHome* zombie = Zombie(0);
    // Counted with inactive sprites, to show later that baking removes the physics and keeps the
    // pictures.
    const auto sprites = zombie->GetGameObject().GetComponentsInChildren<SpriteRenderer>(true).size();
    zombie->DamageFromArea(100);
    Step(20);
    EXPECT_FALSE(zombie->IsBaked()) << "still falling";
    // Waits in rounds of 50 steps, thirty at most, as the time a body needs to come to rest is not
    // fixed.
    for (int second = 0; second < 30 && !zombie->IsBaked(); ++second) Step(50);
    ASSERT_TRUE(zombie->IsBaked());
    // Removed components are gone after the end of the frame, so one more step comes before they
    // are counted.
    Step(1);
    EXPECT_TRUE(zombie->GetGameObject().GetComponentsInChildren<Rigidbody2D>(true).empty());
    EXPECT_TRUE(zombie->GetGameObject().GetComponentsInChildren<Joint2D>(true).empty());
    EXPECT_TRUE(zombie->rigidbodies.empty());
    EXPECT_FALSE(zombie->IsEnabled());
    EXPECT_EQ(zombie->GetGameObject().GetComponentsInChildren<SpriteRenderer>(true).size(), sprites);
}

TEST_F(ZombieBodyTest, AKickThatMeetsNoLivingZombiePushesUpToThreeCorpses) {
    Load({{"walker", {0, 0}}, {"walker", {0.5f, 0}}, {"walker", {1, 0}}, {"walker", {1.5f, 0}}});
    for (int i = 0; i < 4; ++i) Zombie(i)->DamageFromArea(100);
    target->GetTransform().SetPosition({0, 0, 0});
    int hits = 0;
    // The result is false because no living zombie was struck, though the callback still runs once
    // for each corpse pushed: three times with four in reach.
    EXPECT_FALSE(ZombieInHome::PlayerStrike(target->GetTransform(), 2, [&hits] { ++hits; }));
    EXPECT_EQ(hits, 3);
}

TEST_F(ZombieBodyTest, ShotsOnALivingZombieScoreFullAndOnACorpseHalf) {
    Load({{"walker", {0, 0}}});
    ZombieInHome* zombie = Zombie(0);
    zombie->health = 1000.0f;
    const Vector2 torso = AreaNamed(*zombie, "torso")->GetWorldPosition();
    ShootAt(torso + Vector2{3.0f, 0.0f}, torso);
    EXPECT_FLOAT_EQ(target->scores, 2.5f) << "a torso contact";
    // Far more than the 1000 health, so it kills in one go without a shot that would add score.
    zombie->DamageFromArea(10000);
    ShootAt(torso + Vector2{3.0f, 0.0f}, torso);
    // From its death on the part carries its released name, and is still the torso.
    EXPECT_FLOAT_EQ(target->scores, 5.0f) << "died in this hundredth: still full";
    // Once time has moved on, the zombie counts as a corpse and its contacts lose half their
    // score.
    Step(1);
    // The body may have shifted during the step, so the aim is taken afresh, slightly above its
    // centre.
    const Vector2 corpse = zombie->body->Position().XY() + Vector2{0.0f, 0.05f};
    ShootAt(corpse + Vector2{3.0f, 0.0f}, corpse);
    // The full contacts gave 2.5 each; this one gives 1.25, for 6.25 in all.
    EXPECT_FLOAT_EQ(target->scores, 5.0f + 1.25f) << "a corpse's torso scores half";
}

// What the shipped player earns for one lab-rifle contact: money, then score.
struct Earned {
    float money;
    float score;
};

class ShippedPlayerScoreTest : public ZombieFixture {
protected:
    // Gives the difference between the player's totals before and after the shot, so earlier
    // earnings do not matter.
    Earned Shoot(Vector2 from, Vector2 at) {
        const float money = player->moneyHits();
        const float score = player->scores();
        ShootAt(from, at);
        return {player->moneyHits() - money, player->scores() - score};
    }
};

TEST_F(ShippedPlayerScoreTest, ACorpsesHeadAndTorsoPayTheirBonusAtHalfTheScore) {
    // The zombies stand 8 apart so that each shot meets its own corpse, and the player waits 30 to
    // the left.
    LoadWithPlayer({{"walker", {0, 0}}, {"walker", {8, 0}}}, {-30, 0});
    for (int i = 0; i < 2; ++i) Zombie(i)->DamageFromArea(10000);
    Step(1);
    ASSERT_TRUE(Zombie(0)->isDead && Zombie(1)->isDead);

    const Vector2 head = PartPosition(*Zombie(0), "Голова");
    // Shot from straight above, so that the ray comes to the head before the torso.
    const Earned fromHead = Shoot(head + Vector2{0.0f, 3.0f}, head);
    ASSERT_TRUE(HitBullet::lastHit.collider);
    EXPECT_EQ(HitBullet::lastHit.collider->GetGameObject().Name(), "Голова.spr") << "the released head was hit";
    EXPECT_FLOAT_EQ(fromHead.money, 10.0f);
    EXPECT_FLOAT_EQ(fromHead.score, 2.5f);

    const Vector2 torso = AreaNamed(*Zombie(1), "torso")->GetWorldPosition();
    const Earned fromTorso = Shoot(torso + Vector2{3.0f, 0.0f}, torso);
    EXPECT_EQ(HitBullet::lastHit.collider->GetGameObject().Name(), "Тело.spr");
    EXPECT_FLOAT_EQ(fromTorso.money, 5.0f);
    // Half of the 2.5 a living torso pays, while the money is the same 5 as for a living one.
    EXPECT_FLOAT_EQ(fromTorso.score, 1.25f);
}

TEST_F(ShippedPlayerScoreTest, AZombieWhoseScoreIsSpentStillPaysMoney) {
    LoadWithPlayer({{"walker", {0, 0}}}, {-30, 0});
    ZombieInHome* zombie = Zombie(0);
    zombie->health = 1000.0f;
    zombie->maxScores = 5.0f;  // two torso contacts' worth
    const Vector2 torso = AreaNamed(*zombie, "torso")->GetWorldPosition();
    const Vector2 from = torso + Vector2{3.0f, 0.0f};
    for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(Shoot(from, torso).score, 2.5f);
    // Score is drawn from the zombie's own stock: 5 - 2.5 - 2.5 = 0, and later contacts find
    // nothing left.
    ASSERT_FLOAT_EQ(zombie->maxScores, 0.0f);
    for (int i = 0; i < 2; ++i) {
        const Earned after = Shoot(from, torso);
        EXPECT_FLOAT_EQ(after.money, 5.0f) << "money keeps coming";
        EXPECT_FLOAT_EQ(after.score, 0.0f);
    }
    // Four contacts paid 5 each, but just the first two gave score.
    EXPECT_FLOAT_EQ(player->moneyHits(), 20.0f);
    EXPECT_FLOAT_EQ(player->scores(), 5.0f);
}

}  // namespace
}  // namespace dh::test
