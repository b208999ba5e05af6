/*
 * Places a few boxes, circles and polygons in a fresh world and checks which colliders the static
 * Physics2D rays and overlaps report, comparing them by object name or by pointer. The fixture's
 * builders make the bodies, and queries may follow at once, with no frame between. A collider that
 * is moved while it stays enabled is different: the tests call SyncTransforms or Step before they
 * look for it at its new place. Tests that need motion set velocities or gravity first and then
 * run fixed steps of 0.02 seconds.
 */
#include <algorithm>

#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace dh::test {
namespace {

class QueryTest : public PhysicsFixture {};

// Keeps the order of the hits, so a comparison with a list of names checks the nearest-first order
// as well as the contents.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->GetGameObject().Name());
    return names;
}

// Sorts the names, so the overlap tests state which colliders are found without depending on the
// order they come in. Expected lists for this overload must be alphabetical.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const auto* c : colliders) names.push_back(c->GetGameObject().Name());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(QueryTest, RaycastAllReturnsEveryContactNearestFirst) {
    // Made far to near, so the order cannot come from creation.
    StaticBox("Far", {8, 0}, {1, 1});
    Rigidbody2D* middle = DynamicBox("Middle", {5, 0}, {1, 1});
    middle->SetGravityScale(0.0f);
    StaticBox("Near", {2, 0}, {1, 1});
    const auto hits = Physics2D::RaycastAll({0, 0}, {2, 0}, 20.0f);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Near", "Middle", "Far"}));
    // Near faces of the unit boxes: centre minus half a width, so 2 - 0.5 = 1.5, then 4.5 and 7.5.
    // The direction passed is {2, 0}, yet distances come out in world units, so its length must
    // not scale them.
    const float distances[] = {1.5f, 4.5f, 7.5f};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_NEAR(hits[i].distance, distances[i], 1e-4f);
        // The fraction is relative to the ray length of 20, so the first contact gives 1.5 / 20 =
        // 0.075.
        EXPECT_NEAR(hits[i].fraction, distances[i] / 20.0f, 1e-5f);
        EXPECT_NEAR(hits[i].point.x, distances[i], 1e-4f);
        EXPECT_NEAR(hits[i].normal.x, -1.0f, 1e-5f);
    }
    EXPECT_EQ(hits[1].rigidbody.Get(), middle);
    // A collider without a body still gives a hit, but its rigidbody is null, so callers have to
    // check it before use.
    EXPECT_EQ(hits[0].rigidbody.Get(), nullptr);
    // The length limits the contacts; the first one alone comes from Raycast.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 5.0f)), (std::vector<std::string>{"Near", "Middle"}));
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->GetGameObject().Name(), "Near");
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
}

TEST_F(QueryTest, RayStartingInsideAColliderMeetsItAtDistanceZero) {
    for (const char* shape : {"box", "circle", "polygon"}) {
        SCOPED_TRACE(shape);
        GameObject* holder = Object(std::string("Holder-") + shape, {2, 0});
        if (std::string(shape) == "box") holder->AddComponent<BoxCollider2D>();
        else if (std::string(shape) == "circle") holder->AddComponent<CircleCollider2D>();
        else holder->AddComponent<PolygonCollider2D>();
        StaticBox(std::string("Beyond-") + shape, {6, 0}, {1, 1});
        // The origin lies inside the holder but off its centre on both axes, so a result measured
        // from the centre would show. The second contact is the left face of the box beyond: 5.5 -
        // 2.1 = 3.4.
        const auto hits = Physics2D::RaycastAll({2.1f, 0.1f}, {1, 0}, 10.0f);
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_EQ(hits[0].collider->GetGameObject().Name(), holder->Name());
        EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
        EXPECT_FLOAT_EQ(hits[0].point.x, 2.1f);
        // No surface is crossed at the start, so the normal is the reverse of the ray direction.
        EXPECT_FLOAT_EQ(hits[0].normal.x, -1.0f);
        EXPECT_NEAR(hits[1].distance, 3.4f, 1e-4f);
        EXPECT_EQ(Physics2D::Raycast({2.1f, 0.1f}, {1, 0}).collider.Get(), hits[0].collider.Get());
        Destroy(holder);
        Destroy(GameObject::Find(std::string("Beyond-") + shape));
        // The next shape stands on the same spot, so the old pair has to be gone before its ray is
        // cast, or more than two hits would come back.
        Step();
    }
}

TEST_F(QueryTest, DisabledColliderTakesPartInNothingUntilEnabledAgain) {
    BoxCollider2D* floor = StaticBox("Floor", {0, -0.5f}, {20, 1});
    floor->SetEnabled(false);
    Rigidbody2D* crate = DynamicBox("Crate", {0, 2}, {1, 1});
    // The floor spans y from -1 to 0. This ray starts at -3 with length 2 and ends exactly on the
    // lower face, and the same ray must hit once the floor is enabled. Its x of 5 keeps it clear
    // of the crate.
    EXPECT_FALSE(Physics2D::Raycast({5, -3}, {0, 1}, 2.0f));
    EXPECT_EQ(Physics2D::OverlapPoint({0, -0.5f}), nullptr);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, -0.5f}, 1.0f).empty());
    // A disabled collider reports bounds of zero width, not its last ones.
    EXPECT_EQ(floor->Bounds().Size().x, 0.0f);
    Run(1.0f);
    // One second of free fall is about 4.9 units, which takes the crate from 2 to about -2.9.
    // Resting on the floor it would stay at 0.5.
    EXPECT_LT(crate->GetTransform().Position().y, -1.0f);  // fell through

    floor->SetEnabled(true);
    EXPECT_EQ(Physics2D::Raycast({5, -3}, {0, 1}, 2.0f).collider.Get(), floor);
    EXPECT_EQ(Physics2D::OverlapPoint({5, -0.5f}), floor);
    EXPECT_NEAR(floor->Bounds().Size().x, 20.0f, 1e-4f);
    crate->GetTransform().SetPosition({0, 2});
    // Moving the transform does not stand in for stopping the body: the speed gained in the fall
    // is cleared separately so the second drop starts from rest.
    crate->SetVelocity({0, 0});
    Run(2.0f);
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.02f);  // lands on it

    // An inactive object counts as disabled too.
    floor->GetGameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({5, -0.5f}), nullptr);
    floor->GetGameObject().SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({5, -0.5f}), floor);
}

TEST_F(QueryTest, ColliderMovedWhileSwitchedOffIsFoundWhereItIsNow) {
    Rigidbody2D* body = DynamicBox("Torso", {0, 5}, {1, 1});
    body->SetGravityScale(0.0f);
    // The arm has no body of its own and hangs under the torso, while the post has no body at all,
    // so the loop covers a collider on a parent's body and a static one. The position given is in
    // world space.
    GameObject* arm = Object("Arm", {2, 5}, &body->GetTransform());
    auto* armBox = arm->AddComponent<BoxCollider2D>();
    BoxCollider2D* post = StaticBox("Post", {0, 0}, {1, 1});
    struct Case {
        Collider2D* collider;
        Vector2 before, after;
    };
    for (const Case& c : {Case{armBox, {2, 5}, {-3, 5}}, Case{post, {0, 0}, {4, 0}}}) {
        SCOPED_TRACE(c.collider->GetGameObject().Name());
        EXPECT_EQ(Physics2D::OverlapPoint(c.before), c.collider);
        c.collider->SetEnabled(false);
        Step();
        c.collider->GetTransform().SetPosition(c.after);
        // Enabling has to pick up the current transform by itself, because no SyncTransforms or
        // Step comes before the queries below.
        c.collider->SetEnabled(true);
        EXPECT_EQ(Physics2D::OverlapPoint(c.after), c.collider);
        EXPECT_EQ(Physics2D::OverlapPoint(c.before), nullptr);
    }
    // Switched off, its layer changed meanwhile: a query of the new layer finds it.
    post->SetEnabled(false);
    post->GetGameObject().SetLayer(3);
    post->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}, 1u << 3), post);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}, 1u << 0), nullptr);
}

TEST_F(QueryTest, CollidersOfABodyThatIsNotSimulatedAreNotFound) {
    Rigidbody2D* body = DynamicBox("Limb", {0, 0}, {1, 1});
    // The collider itself stays enabled; switching off its body is enough to hide it from points
    // and rays, and switching it on brings it back without a step.
    body->SetSimulated(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {1, 0}));
    body->SetSimulated(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), body->GetComponent<BoxCollider2D>());
}

TEST_F(QueryTest, LayerMasksChooseTheColliders) {
    BoxCollider2D* a = StaticBox("OnEight", {2, 0}, {1, 1});
    a->GetGameObject().SetLayer(8);
    BoxCollider2D* b = StaticBox("OnNine", {4, 0}, {1, 1});
    b->GetGameObject().SetLayer(9);
    BoxCollider2D* ignored = StaticBox("IgnoreRaycast", {6, 0}, {1, 1});
    ignored->GetGameObject().SetLayer(2);
    const struct {
        unsigned mask;
        std::vector<std::string> expected;
    } cases[] = {
        {1u << 9, {"OnNine"}},
        {(1u << 8) | (1u << 9), {"OnEight", "OnNine"}},
        {Physics2D::DefaultRaycastLayers, {"OnEight", "OnNine"}},
        {Physics2D::AllLayers, {"OnEight", "OnNine", "IgnoreRaycast"}},
        {1u << 3, {}},
    };
    // The last three cases differ by layer 2, which AllLayers includes and DefaultRaycastLayers
    // leaves out, and by layer 3, which holds no object and so gives an empty list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 10.0f, c.mask)), c.expected);
    }
    // The circle reaches from x = 2 to 4 and touches both boxes, so only the mask keeps OnNine
    // out.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({3, 0}, 1.0f, 1u << 8)), (std::vector<std::string>{"OnEight"}));
    // A layer changed at run time counts at once.
    a->GetGameObject().SetLayer(9);
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 10.0f, 1u << 9)),
              (std::vector<std::string>{"OnEight", "OnNine"}));
}

TEST_F(QueryTest, OverlapsFindEveryColliderAroundAPointOrCircle) {
    StaticBox("Left", {-1, 0}, {1, 1});
    StaticBox("Right", {1, 0}, {1, 1});
    Object("Ball", {0, 3})->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({-1.2f, 0.3f})), (std::vector<std::string>{"Left"}));
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());
    // The boxes end at x = -0.5 and 0.5. A radius of 0.6 reaches both and 0.4 reaches neither.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.6f)), (std::vector<std::string>{"Left", "Right"}));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.4f).empty());
    // The ball's lowest point is y = 2.5, and the circle's top is 2.2 + 0.31 = 2.51, so they
    // overlap by a hundredth.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 2.2f}, 0.31f)), (std::vector<std::string>{"Ball"}));
    // Two boxes qualify, and the test leaves open which one is returned.
    EXPECT_NE(Physics2D::OverlapCircle({0, 0}, 0.6f), nullptr);
}

TEST_F(QueryTest, TriggersAnswerQueriesUnlessSwitchedOff) {
    BoxCollider2D* trigger = StaticBox("Trigger", {2, 0}, {1, 1});
    trigger->SetTrigger(true);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider.Get(), trigger);
    // A global switch that also hides triggers from queries with no layer mask.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
}

TEST_F(QueryTest, ConcavePolygonCoversOnlyItsOutline) {
    auto* l = Object("L", {0, 0})->AddComponent<PolygonCollider2D>();
    // A square of side 2 without its upper right quarter. A convex hull around these points would
    // wrongly contain (1.5, 1.5).
    l->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.5f}), l);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), l);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);  // the notch
    // One contact for the collider, however many of its pieces the ray crosses.
    EXPECT_EQ(Physics2D::RaycastAll({-1, 0.5f}, {1, 0}).size(), 1u);
    EXPECT_NEAR(Physics2D::Raycast({-1, 0.5f}, {1, 0}).distance, 1.0f, 1e-4f);
}

TEST_F(QueryTest, MovedStaticColliderIsFoundWhereItNowIs) {
    BoxCollider2D* box = StaticBox("Door", {0, 0}, {1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    box->GetTransform().SetPosition({4, 0});
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}), box);
    // Scaled with its object, and read again on the next frame without being asked.
    box->GetTransform().SetLocalScale({3, 1});
    Step();
    // At scale 3 the box spans x from 2.5 to 5.5. Unscaled it would end at 4.5, so the point is
    // found only if the new scale was read.
    EXPECT_EQ(Physics2D::OverlapPoint({5.3f, 0}), box);
}

TEST_F(QueryTest, ColliderOnAChildMovesWithItsBody) {
    Rigidbody2D* body = DynamicBox("Torso", {0, 0}, {1, 1});
    body->SetGravityScale(0.0f);
    GameObject* hand = Object("Hand", {2, 0}, &body->GetTransform());
    auto* handBox = hand->AddComponent<BoxCollider2D>();
    handBox->SetSize({0.5f, 0.5f});
    // The hand has no Rigidbody2D, so its collider belongs to the body of its parent.
    EXPECT_EQ(handBox->AttachedRigidbody(), body);
    body->SetVelocity({0, 1});
    Run(1.0f);
    // One unit per second for one second lifts the torso to (0, 1) and the hand with it to (2, 1).
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), handBox);
    // Moved against its body (an animated limb), the collider follows.
    hand->GetTransform().SetLocalPosition({-2, 0});
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({-2, 1}), handBox);
}

}  // namespace
}  // namespace dh::test
