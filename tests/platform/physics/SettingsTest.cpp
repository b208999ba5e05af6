/*
 * Writes small JSON files into an assets folder of the test's own and checks what the physics code
 * makes of them: global settings, materials, scene components and layer masks. SetUp points the
 * application at that folder, and each test writes its files before the call that reads them. Bad
 * input is expected to leave defaults, a null pointer, a failed load or an exception, and where a
 * log entry is due its text is checked too. Several tests then run the world to see that a loaded
 * value really changes the motion.
 */
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/AssetStore.h"
#include "platform/core/Layers.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace dh::test {
namespace {

// Physics settings and materials read from a private assets folder.
class SettingsTest : public PhysicsFixture {
protected:
    // The base SetUp comes first, before dataDir is used. The layer names are reset last, after
    // the new path is set, so that they are read from this folder.
    void SetUp() override {
        PhysicsFixture::SetUp();
        assets = dataDir / "assets";
        // A layer's number is its index in this list: Bodies is 8 and Walls is 9, the numbers used
        // throughout the tests below.
        Write("settings/layers.json",
              R"({"layers": ["Default", "", "Ignore Raycast", "", "", "", "", "", "Bodies", "Walls"]})");
        Application::SetAssetsPath(assets.string());
        Layers::Reset();
    }
    void Write(const std::string& name, const std::string& text) const {
        // An ofstream does not create folders, so the parents are made first. The stream is a
        // temporary that closes at the end of its statement, so the text is on disk before
        // anything reads it. An existing file is replaced.
        std::filesystem::create_directories((assets / name).parent_path());
        std::ofstream(assets / name) << text;
    }
    std::filesystem::path assets;
};

TEST_F(SettingsTest, SettingsFileSetsGravityAndTheCollisionMatrix) {
    Write("settings/physics.json",
          R"({"gravity": [0, -5], "queriesHitTriggers": false, "ignoreLayerCollisions": [["Bodies", "Walls"]]})");
    // The file was written after SetUp, so the settings must be read on demand and not when the
    // fixture starts.
    EXPECT_EQ(Physics2D::Gravity(), Vector2(0, -5));
    EXPECT_FALSE(Physics2D::QueriesHitTriggers());
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));
    // The file names the pair once, but the matrix is symmetric. The mask below therefore has
    // every bit set except bit 9.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(8), ~(1u << 9));
    Rigidbody2D* body = DynamicBox("Crate", {0, 0}, {1, 1});
    Run(1.0f);
    // Starting at rest, 50 steps of 0.02 seconds under a gravity of -5 give a velocity of -5.
    EXPECT_NEAR(body->Velocity().y, -5.0f, 1e-3f);
}

TEST_F(SettingsTest, BrokenSettingsAreReportedAndDefaultsKept) {
    // Two separate mistakes: gravity is not a vector, and only one name of the pair is a known
    // layer. Both must be logged, so the first does not stop the reading.
    Write("settings/physics.json", R"({"gravity": "down", "ignoreLayerCollisions": [["Bodies", "Nowhere"]]})");
    EXPECT_EQ(Physics2D::Gravity(), Vector2(0, -9.81f));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "physics.json: /gravity: unknown or malformed setting"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "does not name two layers"));
    // Settings already read are kept, so they are dropped here to make the next query read the new
    // file.
    Physics2D::Reset();
    Write("settings/physics.json", "{not json");
    EXPECT_EQ(Physics2D::Gravity(), Vector2(0, -9.81f));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "not valid JSON"));
}

TEST_F(SettingsTest, IgnoredLayerPairsPassThroughEachOther) {
    BoxCollider2D* floor = StaticBox("Floor", {0, -0.5f}, {20, 1});
    floor->GetGameObject().SetLayer(9);
    Rigidbody2D* crate = DynamicBox("Crate", {0, 1}, {1, 1});
    crate->GetGameObject().SetLayer(8);
    Physics2D::IgnoreLayerCollision(8, 9);
    Run(1.0f);
    // Falling freely for a second from 1 takes the crate to about -3.9, well past the floor.
    EXPECT_LT(crate->GetTransform().Position().y, -1.0f);
    // Rays still see both layers; the matrix is about contacts.
    EXPECT_EQ(Physics2D::Raycast({5, 3}, {0, -1}).collider.Get(), floor);
    // The third argument turns the pair's collisions on again, while the world is running.
    Physics2D::IgnoreLayerCollision(8, 9, false);
    crate->GetTransform().SetPosition({0, 1});
    crate->SetVelocity({0, 0});
    Run(2.0f);
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.02f);
}

TEST_F(SettingsTest, MaterialsLoadByNameAndCompareByName) {
    Write("physics/flesh.json", R"({"friction": 0.8, "bounciness": 0.1})");
    Write("physics/ice.json", R"({"friction": 0.02})");
    // Names are relative to the assets folder and carry no extension, so this reads
    // physics/flesh.json.
    auto* flesh = AssetStore::Load<PhysicsMaterial2D>("physics/flesh");
    ASSERT_NE(flesh, nullptr);
    EXPECT_FLOAT_EQ(flesh->friction, 0.8f);
    EXPECT_FLOAT_EQ(flesh->bounciness, 0.1f);
    EXPECT_EQ(flesh->ShortName(), "flesh");
    auto* ice = AssetStore::Load<PhysicsMaterial2D>("physics/ice");
    ASSERT_NE(ice, nullptr);
    // A key left out takes its default, here a bounciness of 0.
    EXPECT_FLOAT_EQ(ice->bounciness, 0.0f);
    EXPECT_FALSE(PhysicsMaterial2D::SameName(flesh, ice));
    EXPECT_TRUE(PhysicsMaterial2D::SameName(flesh, AssetStore::Load<PhysicsMaterial2D>("physics/flesh")));
    // Two missing materials count as the same, and a missing one never equals a present one, so
    // callers may pass null.
    EXPECT_TRUE(PhysicsMaterial2D::SameName(nullptr, nullptr));
    EXPECT_FALSE(PhysicsMaterial2D::SameName(flesh, nullptr));

    BoxCollider2D* box = StaticBox("Box", {0, 0}, {1, 1});
    // Without a material the collider uses the default friction, and assigning one takes effect at
    // once.
    EXPECT_FLOAT_EQ(box->Friction(), PhysicsMaterial2D::defaultFriction);
    box->SetSharedMaterial(ice);
    EXPECT_FLOAT_EQ(box->Friction(), 0.02f);
}

TEST_F(SettingsTest, MissingOrBrokenMaterialIsReportedNotFatal) {
    Write("physics/broken.json", R"({"friction": 0.8, "stickiness": 3})");
    EXPECT_EQ(AssetStore::Load<PhysicsMaterial2D>("physics/none"), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Physics material not found"));
    // One unknown key rejects the whole material, although its friction is valid, and the log
    // names the key.
    EXPECT_EQ(AssetStore::Load<PhysicsMaterial2D>("physics/broken"), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "stickiness"));
}

TEST_F(SettingsTest, BouncinessOfTheMaterialMakesABallBounce) {
    Write("physics/rubber.json", R"({"friction": 0.5, "bounciness": 1})");
    StaticBox("Floor", {0, -0.5f}, {20, 1});
    GameObject* ball = Object("Ball", {0, 3});
    ball->AddComponent<CircleCollider2D>()->SetSharedMaterial(AssetStore::Load<PhysicsMaterial2D>("physics/rubber"));
    auto* body = ball->AddComponent<Rigidbody2D>();
    bool wentUp = false;
    // The ball starts at rest and gravity only pulls it down, so an upward speed above 3 must come
    // from the bounce. The limit of 100 steps ends the test if it never bounces.
    for (int i = 0; i < 100 && !wentUp; ++i) {
        Step();
        wentUp = body->Velocity().y > 3.0f;
    }
    EXPECT_TRUE(wentUp);
}

TEST_F(SettingsTest, PhysicsComponentsComeFromSceneData) {
    // The material must exist before the scene loads, because the torso's collider refers to it as
    // @physics/flesh.
    Write("physics/flesh.json", R"({"friction": 0.7})");
    const auto scene = nlohmann::json::parse(R"({"objects": [
      {"name": "Zombie", "layer": 8, "children": [
        {"name": "Torso", "position": [0, 1], "components": [
          {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 4, "gravityScale": 0.5},
          {"type": "BoxCollider2D", "size": [0.6, 1.2], "offset": [0, 0.1], "sharedMaterial": "@physics/flesh"}]},
        {"name": "Arm", "position": [0.5, 1.2], "components": [
          {"type": "Rigidbody2D", "simulated": false},
          {"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true, "enabled": false},
          {"type": "HingeJoint2D", "connectedBody": "Zombie/Torso", "anchor": [-0.1, 0],
           "useLimits": true, "limits": {"min": -45, "max": 10}}]},
        {"name": "Leg", "position": [0, 0], "components": [
          {"type": "PolygonCollider2D", "points": [[0, 0], [0.3, 0], [0.15, -0.6]]}]}]}]})");
    ASSERT_TRUE(world->LoadSceneFromJson("zombie", scene, "zombie.json"));
    auto* torso = GameObject::Find("Zombie/Torso")->GetComponent<Rigidbody2D>();
    EXPECT_TRUE(torso->IsKinematic());
    EXPECT_FLOAT_EQ(torso->Mass(), 4.0f);
    EXPECT_FLOAT_EQ(torso->GravityScale(), 0.5f);
    auto* box = torso->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->Size(), Vector2(0.6f, 1.2f));
    EXPECT_FLOAT_EQ(box->Friction(), 0.7f);
    // This point proves the offset is applied: the box centre is 1 + 0.1 = 1.1 and its top 1.1 +
    // 0.6 = 1.7. Without the offset the top would be 1.6, below 1.65.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1.65f}), box);
    GameObject* arm = GameObject::Find("Zombie/Arm");
    EXPECT_FALSE(arm->GetComponent<Rigidbody2D>()->IsSimulated());
    EXPECT_FALSE(arm->GetComponent<CircleCollider2D>()->IsEnabled());
    auto* hinge = arm->GetComponent<HingeJoint2D>();
    // The joint names its body by the path from the root object, and loading turns that into a
    // pointer.
    EXPECT_EQ(hinge->ConnectedBody(), torso);
    EXPECT_TRUE(hinge->UseLimits());
    EXPECT_FLOAT_EQ(hinge->Limits().min, -45.0f);
    // The mask is layer 0 only. The leg is found although its parent is on layer 8, so children do
    // not inherit the layer.
    EXPECT_EQ(Physics2D::OverlapPoint({0.15f, -0.2f}, 1u << 0)->GetGameObject().Name(), "Leg");

    const auto bad = nlohmann::json::parse(
        R"({"objects": [{"name": "A", "components": [{"type": "Rigidbody2D", "bodyType": "Floating"}]}]})");
    // An unknown body type fails the load of the scene, and the error lists the accepted values.
    EXPECT_FALSE(world->LoadSceneFromJson("bad", bad, "bad.json"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "\"Dynamic\", \"Kinematic\" or \"Static\""));
}

TEST_F(SettingsTest, LayerMasksReadLayerNamesFromSceneData) {
    LoadContext ctx("test.json");
    LayerMask mask;
    FieldTraits<LayerMask>::Read(nlohmann::json::parse(R"(["Bodies", "Walls"])"), mask, ctx);
    EXPECT_EQ(mask.value, (1u << 8) | (1u << 9));
    nlohmann::json written;
    FieldTraits<LayerMask>::Write(mask, written);
    EXPECT_EQ(written, nlohmann::json::parse(R"(["Bodies", "Walls"])"));
    // A plain number is taken as the raw bits and replaces the old mask: the result is 5, not 768
    // combined with 5.
    FieldTraits<LayerMask>::Read(nlohmann::json(5), mask, ctx);
    EXPECT_EQ(mask.value, 5u);
    EXPECT_THROW(FieldTraits<LayerMask>::Read(nlohmann::json::parse(R"(["Clouds"])"), mask, ctx), std::exception);
}

}  // namespace
}  // namespace dh::test
