/*
 * Checks which sky picture a scene gets and how the sky moves with the camera. SetUp puts two
 * named sprites in the asset store, and Load builds a scene whose sky refers to them by path.
 * BackgroundMoveSky::currentSkin is static and outlives the scene, so each test sets it before its
 * first Load.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "modes/ModesTypes.h"
#include "modes/decoration/BackgroundMoveSky.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "player/CameraGame.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

using nlohmann::json;

// Two skies 20 wide behind a camera that shows 2 × 6 across.
class SkyTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterModesTypes();
        // 2000 pixels at 100 per unit make each sprite 20 units wide.
        texture = std::make_unique<Texture2D>(2000, 4);
        for (const char* name : {"night", "dawn"}) {
            auto sprite = std::make_unique<Sprite>(texture.get(), Vector2{0.5f, 0.5f}, 100.0f);
            sprite->SetName(name);
            AssetStore::Add(std::string("textures/").append(name), std::move(sprite));
        }
    }
    void TearDown() override {
        // The sprites point at the fixture's texture without owning it, so the store is emptied
        // while the texture still exists.
        AssetStore::Clear();
        WorldFixture::TearDown();
    }
    void Load() {
        json camera = {{"name", "Camera"}, {"components", json::array({{{"type", "CameraGame"}, {"width", 6}}})}};
        json sky = {{"name", "Sky"},
                    {"position", json::array({1, 2, 0})},
                    {"components", json::array({{{"type", "SpriteRenderer"}},
                                                {{"type", "BackgroundMoveSky"},
                                                 {"skin", json::array({"@textures/night", "@textures/dawn"})}}})}};
        ASSERT_TRUE(world->LoadSceneFromJson("sky", {{"objects", json::array({camera, sky})}}, "sky.json"));
        Step();
    }
    static GameObject& Sky() { return *GameObject::Find("Sky"); }
    std::unique_ptr<Texture2D> texture;
};

TEST_F(SkyTest, EachSceneTakesTheNextSkyMirroredEveryOtherRound) {
    BackgroundMoveSky::currentSkin = 1;  // as if drawn already
    const struct {
        const char* name;
        bool flipped;
    } expected[] = {{"night", false}, {"dawn", false}, {"night", true}, {"dawn", true}, {"night", false}};
    // The counter goes 2, 3, 4, 5, 6. Even values give "night" and odd ones "dawn", and the
    // mirroring changes after every two scenes.
    for (const auto& e : expected) {
        Load();
        const SpriteRenderer& r = *Sky().GetComponent<SpriteRenderer>();
        EXPECT_EQ(r.sprite->Name(), e.name) << BackgroundMoveSky::currentSkin;
        EXPECT_EQ(r.flipX, e.flipped) << BackgroundMoveSky::currentSkin;
    }
}

TEST_F(SkyTest, TheSkySlidesWithTheCameraBetweenTheWalls) {
    BackgroundMoveSky::currentSkin = 2;  // the next is 3: "dawn", not mirrored
    Load();
    auto& sky = *Sky().GetComponent<BackgroundMoveSky>();
    // The sky may travel only by its width beyond the view: 20 less twice the camera's width of 6.
    EXPECT_FLOAT_EQ(sky.distMove, 20.0f - 12.0f);
    auto& camera = *GameObject::Find("Camera")->GetComponent<CameraGame>();
    camera.normalDist = 0.5f;
    Step();
    // The sky starts at x 1 and moves against the camera: half of 8 puts it at -3, the full way at
    // -7.
    EXPECT_FLOAT_EQ(Sky().GetTransform().LocalPosition().x, 1.0f - 4.0f);
    camera.normalDist = 1.0f;
    Step();
    EXPECT_FLOAT_EQ(Sky().GetTransform().LocalPosition().x, 1.0f - 8.0f);
}

}  // namespace
}  // namespace dh::test
