/*
 * Checks that transforms give the right world placement through parents, and keep giving it when
 * anything above them moves, turns, scales or is put elsewhere. A world placement is built from
 * the root down out of local positions, turns in degrees and scales, while z simply adds up. The
 * later tests watch values that are kept between reads: the cosine and sine of a turn, the link to
 * the parent, and the world placement itself. They read first, change something and read again,
 * because a stale value only shows in that order.
 */
#include <cmath>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class TransformTest : public WorldFixture {};

// Allows a small error, as turns go through float cosines and sines: the cosine of 90 degrees does
// not come out as exactly zero.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(TransformTest, PointsAndDirectionsGoThroughParents) {
    GameObject* parent = GameObject::Create("parent");
    Transform& p = parent->GetTransform();
    p.SetLocalPosition({10, 0, 1});
    p.SetLocalRotation(90);
    p.SetLocalScale({2, 2});
    GameObject* child = GameObject::Create("child", &p);
    Transform& c = child->GetTransform();
    c.SetLocalPosition({1, 0, 0.5f});

    // The child's (1, 0) is scaled to (2, 0), turned to (0, 2), then moved to (10, 2). Depth is
    // neither scaled nor turned: 1 + 0.5.
    ExpectNear(c.Position().XY(), {10, 2});
    EXPECT_NEAR(c.Position().z, 1.5f, 1e-6f);
    EXPECT_NEAR(c.Rotation(), 90, 1e-4f);
    ExpectNear(p.TransformPoint({1, 1}), {8, 2});
    ExpectNear(p.InverseTransformPoint({8, 2}), {1, 1});
    // A direction is only turned, so its length stays 1. A vector is scaled as well, giving (0,
    // 2), but neither takes the parent's position.
    ExpectNear(p.TransformDirection({1, 0}), {0, 1});
    ExpectNear(p.InverseTransformDirection({0, 1}), {1, 0});
    ExpectNear(p.TransformVector({1, 0}), {0, 2});
}

// By default the local placement is worked out anew so that the object stays where it was: a world
// turn of 0 under a parent turned by 30 becomes a local -30. Passing false keeps the local
// numbers, and the object moves in the world instead.
TEST_F(TransformTest, SetParentKeepsWorldPoseUnlessAsked) {
    GameObject* a = GameObject::Create("a");
    a->GetTransform().SetLocalPosition({5, 5, 0});
    a->GetTransform().SetLocalRotation(30);
    GameObject* b = GameObject::Create("b");
    b->GetTransform().SetLocalPosition({6, 5, 0});
    b->GetTransform().SetParent(&a->GetTransform());
    ExpectNear(b->GetTransform().Position().XY(), {6, 5});
    EXPECT_NEAR(b->GetTransform().Rotation(), 0, 1e-4f);
    EXPECT_NEAR(b->GetTransform().LocalRotation(), -30, 1e-4f);

    GameObject* c = GameObject::Create("c");
    c->GetTransform().SetLocalPosition({1, 0, 0});
    c->GetTransform().SetParent(&a->GetTransform(), false);
    EXPECT_EQ(c->GetTransform().LocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(a->GetTransform().ChildCount(), 2);
    EXPECT_EQ(a->GetTransform().Find("c"), &c->GetTransform());
}

// The world position has to be taken back through a mirrored, uneven scale and a turn. The local
// position that gives (3, -2) here is about (-3.54, 0.24).
TEST_F(TransformTest, SetPositionUnderRotatedScaledParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetLocalRotation(-45);
    parent->GetTransform().SetLocalScale({-1, 3});
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    child->GetTransform().SetPosition({3, -2, 0});
    ExpectNear(child->GetTransform().Position().XY(), {3, -2});
}

// Being under an inactive parent is enough to make an object inactive in the hierarchy, though it
// was never switched off itself. The refused SetParent must leave both objects where they were.
TEST_F(TransformTest, ReparentingUnderInactiveParentSilencesAndCyclesAreRefused) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* o = GameObject::Create("o");
    o->GetTransform().SetParent(&off->GetTransform());
    EXPECT_FALSE(o->ActiveInHierarchy());
    off->GetTransform().SetParent(&o->GetTransform());  // would make a cycle
    EXPECT_EQ(off->GetTransform().Parent(), nullptr);
    EXPECT_EQ(o->Path(), "off/o");
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    GameObject* parent = GameObject::Create("parent");
    std::vector<GameObject*> kids;
    for (const char* n : {"a", "b", "c"}) kids.push_back(GameObject::Create(n, &parent->GetTransform()));
    auto order = [&] {
        std::string names;
        for (int i = 0; i < parent->GetTransform().ChildCount(); ++i)
            names += parent->GetTransform().GetChild(i)->GetGameObject().Name();
        return names;
    };
    kids[0]->GetTransform().SetAsLastSibling();
    EXPECT_EQ(order(), "bca");
    kids[0]->GetTransform().SetSiblingIndex(1);
    EXPECT_EQ(order(), "bac");
    kids[2]->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(order(), "cba");
    EXPECT_EQ(kids[1]->GetTransform().SiblingIndex(), 1);
    // An index past the end is taken as the last place, so b goes behind a.
    kids[1]->GetTransform().SetSiblingIndex(99);
    EXPECT_EQ(order(), "cab");
}

// The local matrix keeps the turn's cosine and sine between reads; every way of turning
// must show in the next read, down to the sign of a zero sine.
TEST_F(TransformTest, LocalMatrixFollowsEveryChangeOfTurn) {
    Transform& t = GameObject::Create("turned")->GetTransform();
    t.SetLocalScale({2, -3});
    // Compares the matrix with one worked out from the angle: a and b are the cosine and sine
    // times the x scale, c is the negated sine times the y scale. The scale of (2, -3) makes a
    // swapped or lost sign visible.
    const auto expectTurn = [&t](float degrees) {
        const float rad = degrees * Mathf::Deg2Rad;
        const Affine2D m = t.LocalMatrix();
        EXPECT_FLOAT_EQ(m.a, std::cos(rad) * 2.0f) << degrees;
        EXPECT_FLOAT_EQ(m.b, std::sin(rad) * 2.0f) << degrees;
        EXPECT_FLOAT_EQ(m.c, -std::sin(rad) * -3.0f) << degrees;
        // Needed on its own because the float comparison above takes 0 and -0 as equal.
        EXPECT_EQ(std::signbit(m.b), std::signbit(std::sin(rad) * 2.0f)) << degrees;
    };
    expectTurn(0.0f);
    t.SetLocalRotation(30.0f);
    expectTurn(30.0f);
    t.Rotate(15.0f);
    expectTurn(45.0f);
    t.SetRotation(-0.0f);  // same value as 0, a sine of the other sign
    expectTurn(-0.0f);
    // Going from -0 to 0 is a change that == cannot see, so a kept sine refreshed only when the
    // angles compare unequal would hold the wrong sign here.
    t.SetLocalRotation(0.0f);
    expectTurn(0.0f);
    t.SetLocalScale({1, 1});
    t.SetLocalRotation(720.5f);
    EXPECT_FLOAT_EQ(t.LocalMatrix().a, std::cos(720.5f * Mathf::Deg2Rad));
}

// Position reads only the translation of the world matrix; it must be the same numbers.
TEST_F(TransformTest, PositionIsTheTranslationOfTheWorldMatrix) {
    Transform* parent = nullptr;
    // Builds five nested levels, with the odd ones mirrored in x. `parent` ends as the deepest,
    // whose depth is 5 × 0.25 = 1.25.
    for (int i = 0; i < 5; ++i) {
        Transform& t = GameObject::Create("level", parent)->GetTransform();
        t.SetLocalPosition({1.3f * static_cast<float>(i) - 2.0f, 0.7f, 0.25f});
        t.SetLocalRotation(37.0f * static_cast<float>(i) + 11.0f);
        t.SetLocalScale({i % 2 ? -1.5f : 0.8f, 1.1f});
        parent = &t;
    }
    const Affine2D world = parent->LocalToWorldMatrix();
    // Compared exactly, not nearly, so both ways of reading must do the same arithmetic in the
    // same order.
    EXPECT_EQ(parent->Position().x, world.tx);
    EXPECT_EQ(parent->Position().y, world.ty);
    EXPECT_FLOAT_EQ(parent->Position().z, 1.25f);
}

// A transform keeps a link to its parent's transform; every way an object gets or loses a
// parent must keep it equal to the object's parent.
TEST_F(TransformTest, ParentLinkFollowsTheObjectsParent) {
    // Walks the whole subtree. It is a std::function rather than a plain lambda because it has to
    // call itself by name.
    const std::function<void(const GameObject&)> expectLinked = [&](const GameObject& o) {
        const GameObject* p = o.Parent();
        EXPECT_EQ(o.GetTransform().Parent(), p ? &p->GetTransform() : nullptr) << o.Path();
        for (const auto& child : o.Children()) expectLinked(*child);
    };
    // Objects get their parents here in four ways: from scene data, from Create, by copying a tree
    // and through SetParent, both to a new parent and to none.
    const nlohmann::json scene = {
        {"objects", nlohmann::json::array({{{"name", "Root"}, {"children", {{{"name", "Child"}}}}}})}};
    ASSERT_TRUE(world->LoadSceneFromJson("linked", scene, "linked.json"));
    GameObject* root = GameObject::Find("Root");
    ASSERT_NE(root, nullptr);
    expectLinked(*root);
    GameObject* made = GameObject::Create("Made", &root->GetTransform());
    GameObject* copy = Instantiate(*root);
    expectLinked(*copy);
    made->GetTransform().SetParent(&copy->GetTransform());
    EXPECT_EQ(made->GetTransform().Parent(), &copy->GetTransform());
    made->GetTransform().SetParent(nullptr);
    EXPECT_EQ(made->GetTransform().Parent(), nullptr);
    expectLinked(*root);
    expectLinked(*copy);
    // The transform is also found as a component, and its own GetTransform must lead back to
    // itself.
    EXPECT_EQ(&root->GetComponent<Transform>()->GetTransform(), &root->GetTransform());
}

// The world placement is kept between reads. Whatever changes above a transform, by any
// of the ways a game moves, turns, scales or reparents things, the next read must give
// the same numbers as composing the local placements from the root down afresh.
TEST_F(TransformTest, WorldPlacementFollowsEveryChangeAbove) {
    std::vector<Transform*> chain;
    for (int i = 0; i < 4; ++i) {
        Transform& t =
            GameObject::Create("level " + std::to_string(i), chain.empty() ? nullptr : chain.back())->GetTransform();
        t.SetLocalPosition({0.7f * static_cast<float>(i) + 0.3f, -0.4f, 0.1f});
        t.SetLocalRotation(23.0f * static_cast<float>(i) + 7.0f);
        t.SetLocalScale({i == 2 ? -1.3f : 0.9f, 1.2f});
        chain.push_back(&t);
    }
    Transform& other = GameObject::Create("other")->GetTransform();
    other.SetLocalPosition({-3, 2, 0.5f});
    other.SetLocalRotation(-61);
    other.SetLocalScale({2, 0.5f});

    // Works out each placement without the kept values, using only local ones. It climbs to the
    // root, then composes back down. Turns add up and scales multiply level by level instead of
    // being drawn out of the matrix. It reads `chain` by reference, so it follows whatever the
    // chain holds at the time.
    const auto expectFresh = [&](const std::string& after) {
        for (const Transform* t : chain) {
            std::vector<const Transform*> up;
            for (const Transform* p = t; p; p = p->Parent()) up.push_back(p);
            Affine2D m = up.back()->LocalMatrix();
            float z = up.back()->LocalPosition().z, rotation = up.back()->LocalRotation();
            Vector2 scale = up.back()->LocalScale();
            // Starts one past the root, whose local values the totals already hold.
            for (auto it = up.rbegin() + 1; it != up.rend(); ++it) {
                m = m.Then((*it)->LocalMatrix());
                z += (*it)->LocalPosition().z;
                rotation += (*it)->LocalRotation();
                scale = {scale.x * (*it)->LocalScale().x, scale.y * (*it)->LocalScale().y};
            }
            const std::string where = after + ", " + t->GetGameObject().Path();
            const Affine2D w = t->LocalToWorldMatrix();
            // Exact equality is meant: the kept placement must come from the same operations in
            // the same order, root first.
            EXPECT_TRUE(w.a == m.a && w.b == m.b && w.c == m.c && w.d == m.d && w.tx == m.tx && w.ty == m.ty) << where;
            EXPECT_EQ(t->Position(), Vector3(m.tx, m.ty, z)) << where;
            EXPECT_EQ(t->Rotation(), rotation) << where;
            EXPECT_EQ(t->LossyScale(), scale) << where;
            // Depth counts the parents above, so a root has depth 0.
            EXPECT_EQ(t->Depth(), static_cast<int>(up.size()) - 1) << where;
        }
    };
    // The changes build on each other and their order matters. By the end chain[0] and chain[1]
    // are separate roots, and chain[2] hangs under `other` with chain[3] still below it.
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"root moved",
         [&] {
             chain[0]->SetLocalPosition({4, 1, 0});
         }},
        {"root turned", [&] { chain[0]->Rotate(12); }},
        {"middle scaled",
         [&] {
             chain[1]->SetLocalScale({1.5f, -0.75f});
         }},
        {"middle placed in the world",
         [&] {
             chain[1]->SetPosition({-2, 5, 1});
         }},
        {"middle turned in the world", [&] { chain[2]->SetRotation(100); }},
        {"middle moved along",
         [&] {
             chain[2]->Translate({0.25f, -1});
         }},
        {"middle put under another, keeping its place", [&] { chain[1]->SetParent(&other); }},
        {"other moved",
         [&] {
             other.SetLocalPosition({1, 1, 0});
         }},
        {"middle put under another as it is", [&] { chain[2]->SetParent(&other, false); }},
        {"other turned", [&] { other.SetLocalRotation(33); }},
        {"middle made a root", [&] { chain[1]->SetParent(nullptr); }},
        {"leaf turned", [&] { chain[3]->SetLocalRotation(-5); }},
    };
    // This first check also reads every placement once, so the first change already meets kept
    // values. Each later check does the same for the change after it.
    expectFresh("made");
    for (const auto& [name, change] : changes) {
        change();
        expectFresh(name);
    }
    // An object copied with its children is placed where its copy is put.
    ASSERT_EQ(chain[3]->Parent(), chain[2]);
    // The copy below relies on this shape: `other` with one child, which has one child of its own.
    ASSERT_EQ(chain[2]->Parent(), &other);
    Transform& copy = Instantiate(other.GetGameObject(), Vector3{7, -1, 0}, 45.0f)->GetTransform();
    ASSERT_EQ(copy.ChildCount(), 1);
    ASSERT_EQ(copy.GetChild(0)->ChildCount(), 1);
    // From here on the checks look at the copies, not at the objects they were made from.
    chain = {&copy, copy.GetChild(0), copy.GetChild(0)->GetChild(0)};
    expectFresh("copied");
    // The copies' placements have just been read, so scaling their root must reach both levels
    // below it.
    copy.SetLocalScale({3, 3});
    expectFresh("copy scaled");
}

}  // namespace
}  // namespace dh::test
