/*
 * Tests how rooms are decorated: SpriteRoom picks, alters or removes single pictures, and
 * BackgroundRandom swaps the pictures of a whole set for those of a skin. Each test builds a scene
 * in JSON, loads it, lets it step and then inspects the sprite renderers that are left. The
 * choices outlive a scene, in the SpriteRoomInfo records, the log of shown pictures and the save
 * store, so many tests load several scenes in a row. What matters there is what is reset between
 * two loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>

#include <nlohmann/json.hpp>

#include "modes/ModesTypes.h"
#include "modes/decoration/BackgroundRandom.h"
#include "modes/decoration/SpriteRoom.h"
#include "modes/decoration/SpriteRoomInfo.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "run/PlayerPrefsFile.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

using nlohmann::json;

// Registers the mode types and six named sprites before a test loads anything, because the scenes
// refer to both by name. The asset store is static and is emptied again in TearDown.
class DecorationTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterModesTypes();
        for (const char* name : {"a", "b", "c", "d", "skin_a", "skin_b"}) {
            auto sprite = std::make_unique<Sprite>();
            sprite->SetName(name);
            AssetStore::Add(std::string("textures/").append(name), std::move(sprite));
        }
    }
    void TearDown() override {
        AssetStore::Clear();
        WorldFixture::TearDown();
    }
    static std::string Numbered(int i) {
        std::string name = std::to_string(i);
        name.insert(name.begin(), 'D');
        return name;
    }
    // `room` is taken by value, so the type can be added to it here without touching the caller's
    // settings. The renderer shows `picture` until the decoration component makes its own choice.
    static json Decor(const std::string& name, json room, const std::string& picture = "@textures/a") {
        room["type"] = "SpriteRoom";
        return {{"name", name}, {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", picture}}, room})}};
    }
    // Loading a scene under a name used before counts as visiting that room again, which the tests
    // of remembered looks depend on.
    void Load(const std::string& scene, json objects) {
        ASSERT_TRUE(world->LoadSceneFromJson(scene, {{"objects", objects}}, scene + ".json"));
        Step(2);
    }
    // The leading @ marks a string as a reference to an asset; the rest must match a name given to
    // AssetStore::Add in SetUp.
    static json Pictures(std::initializer_list<const char*> names) {
        json list = json::array();
        for (const char* n : names) list.push_back(std::string("@textures/").append(n));
        return list;
    }
    static SpriteRenderer* Render(const std::string& name) {
        GameObject* o = GameObject::Find(name);
        return o ? o->GetComponent<SpriteRenderer>() : nullptr;
    }
};

// With rangeRandom 5 and three pictures, two draws in five find no picture, hence the expected
// share of 0.4. The tolerance of 0.08 is 32 objects out of 400, a little over three standard
// deviations (about 9.8 objects each).
TEST_F(DecorationTest, RandomModeLeavesSomeObjectsWithoutAPictureAndRemovesThem) {
    json objects = json::array();
    for (int i = 0; i < 400; ++i)
        objects.push_back(
            Decor(Numbered(i), {{"modeSelect", 2}, {"rangeRandom", 5}, {"sprites", Pictures({"a", "b", "c"})}}));
    Load("room", objects);
    int removed = 0;
    for (int i = 0; i < 400; ++i) removed += GameObject::Find(Numbered(i)) == nullptr;
    EXPECT_NEAR(removed / 400.0, 0.4, 0.08);
    // The survivors keep their picture but lose the decoration component.
    ASSERT_NE(Render("D0") ? Render("D0") : Render("D1"), nullptr);
    EXPECT_EQ(GameObject::Find(Render("D0") ? "D0" : "D1")->GetComponent<SpriteRoom>(), nullptr);
}

// The second poster does not set showAllOnce itself. It is removed all the same, because the
// picture b was recorded as shown in the first room.
TEST_F(DecorationTest, AOnceOnlyPictureShownBeforeIsRemoved) {
    Load("room", json::array({Decor("Poster", {{"showAllOnce", true}, {"sprites", Pictures({"b"})}})}));
    EXPECT_TRUE(log->Contains("Add:b"));
    ASSERT_NE(Render("Poster"), nullptr);

    Load("hall", json::array({Decor("Poster", {{"sprites", Pictures({"b"})}})}));
    EXPECT_TRUE(log->Contains("Delete:b"));
    EXPECT_EQ(GameObject::Find("Poster"), nullptr);
}

TEST_F(DecorationTest, ARoomVisitedAgainInTheCorridorLooksTheSameUntilTheCorridorChanges) {
    json objects = json::array();
    for (int i = 0; i < 12; ++i)
        objects.push_back(Decor(Numbered(i), {{"modeSelect", 3},
                                              {"flipX", true},
                                              {"slideX", 0.5},
                                              {"rotateRandom", 4},
                                              {"sprites", Pictures({"a", "b", "c", "d"})}}));
    // Gathers all that the decoration may vary: picture, flip, position and rotation. Each object
    // is dereferenced without a check, so this mode must not remove any of the twelve.
    auto looks = [] {
        std::vector<std::tuple<std::string, bool, float, float>> seen;
        for (int i = 0; i < 12; ++i) {
            const SpriteRenderer& r = *Render(Numbered(i));
            seen.emplace_back(r.sprite->Name(), r.flipX, r.GetTransform().Position().x, r.GetTransform().Rotation());
        }
        return seen;
    };
    Load("room", objects);
    const auto first = looks();
    // An empty scene in between makes the second load a real return to the room.
    Load("hall", json::array());
    Load("room", objects);
    // The floats are compared exactly, since a remembered look has to be repeated and not drawn
    // anew.
    EXPECT_EQ(looks(), first);

    SpriteRoomInfo::Reset();  // the next corridor
    Load("room", objects);
    // With four pictures for each of twelve objects, an equal second draw is practically
    // impossible.
    EXPECT_NE(looks(), first);
}

// The records are those of A, B, C and E in the order of loading. Loading the room again with only
// E does not drop A and B. The current scene is then the room, so its three records go and the
// hall's stays.
TEST_F(DecorationTest, ResettingTheSceneForgetsOnlyItsOwnRecords) {
    Load("room", json::array({Decor("A", {}), Decor("B", {})}));
    Load("hall", json::array({Decor("C", {})}));
    const int hall = SpriteRoomInfo::Objects().back().hash;
    Load("room", json::array({Decor("E", {})}));
    ASSERT_EQ(SpriteRoomInfo::Objects().size(), 4u);  // the room's first and last, the hall's between
    SpriteRoomInfo::ResetCurrentScene();
    ASSERT_EQ(SpriteRoomInfo::Objects().size(), 1u);
    EXPECT_EQ(SpriteRoomInfo::Objects()[0].hash, hall);
}

// Corridors count from 1: corridor 2 shows the second picture, b. Corridor 7 lies beyond the four
// pictures and gets the last, d.
TEST_F(DecorationTest, OnceCorridorShowsThePictureOfTheCorridorUpToTheLast) {
    BackgroundRandom::Corridor() = 7;
    Load("room", json::array({Decor("Sign", {{"modeSelect", 4}, {"sprites", Pictures({"a", "b", "c", "d"})}})}));
    EXPECT_EQ(Render("Sign")->sprite->Name(), "d");
    BackgroundRandom::Corridor() = 2;
    // Without this the second visit could repeat the look remembered for the same sign in the same
    // room.
    SpriteRoomInfo::Reset();
    Load("room", json::array({Decor("Sign", {{"modeSelect", 4}, {"sprites", Pictures({"a", "b", "c", "d"})}})}));
    EXPECT_EQ(Render("Sign")->sprite->Name(), "b");
}

class BackgroundSkinTest : public DecorationTest {
protected:
    // A set with two skins over the pictures a and b, its choice stored under "hall".
    void LoadSet() {
        // Skin pictures match currentSprite by position. The wall shows a, the first entry, so
        // rust turns it into skin_a and mold into skin_b. The green channel tells the looks apart
        // too: 0 for the scene itself, 0.3 for mold.
        json skins = json::array({{{"name", "rust"},
                                   {"colorCamera", json::array({0.3, 0.1, 0.1, 1})},
                                   {"sprites", Pictures({"skin_a", "skin_b"})}},
                                  {{"name", "mold"},
                                   {"colorCamera", json::array({0.1, 0.3, 0.1, 1})},
                                   {"sprites", Pictures({"skin_b", "skin_a"})}}});
        json set = {
            {"name", "Set"},
            {"components", json::array({{{"type", "BackgroundRandom"},
                                         {"ID", "hall"},
                                         {"currentSprite", Pictures({"a", "b"})},
                                         {"skins", skins}}})},
            {"children",
             json::array({{{"name", "Wall"},
                           {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", "@textures/a"}}})}}})}};
        json camera = {
            {"name", "Camera"},
            {"components", json::array({{{"type", "Camera"}, {"backgroundColor", json::array({0, 0, 0, 1})}}})}};
        Load("hall", json::array({camera, set}));
    }
    static std::string Wall() { return GameObject::Find("Set/Wall")->GetComponent<SpriteRenderer>()->sprite->Name(); }
};

// Index 2, one past the last skin, stands for leaving the scene as it is. The loop tries up to 39
// seeds and stops once all three choices have come up; the final comparison also fails if some
// other index was drawn.
TEST_F(BackgroundSkinTest, TwoSkinsDrawFromThreeChoicesAndTheThirdKeepsTheScenesLook) {
    std::set<int> drawn;
    for (std::uint64_t seed = 1; seed < 40 && drawn.size() < 3; ++seed) {
        Random::InitState(seed);
        // A stored choice takes precedence over a new draw, so it has to go before each load.
        PlayerPrefsFile::DeleteKey("hall.selectedSkin");
        LoadSet();
        drawn.insert(BackgroundRandom::SelectedSkin());
        if (BackgroundRandom::SelectedSkin() == 2) {
            EXPECT_EQ(Wall(), "a");
            EXPECT_EQ(Camera::Main()->backgroundColor.g, 0.0f);
        }
        if (BackgroundRandom::SelectedSkin() == 1) {
            EXPECT_EQ(Wall(), "skin_b");
            EXPECT_FLOAT_EQ(Camera::Main()->backgroundColor.g, 0.3f);
        }
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

// The default of -1 passed to GetInt shows whether the key exists. ResetSkin has to clear both the
// key and the static selection.
TEST_F(BackgroundSkinTest, TheChoiceIsKeptInTheSaveAndForgottenAtGameOver) {
    PlayerPrefsFile::SetInt("hall.selectedSkin", 0);
    LoadSet();
    EXPECT_EQ(Wall(), "skin_a");
    EXPECT_EQ(PlayerPrefsFile::GetInt("hall.selectedSkin", -1), 0);
    BackgroundRandom::ResetSkin();
    EXPECT_EQ(PlayerPrefsFile::GetInt("hall.selectedSkin", -1), -1);
    EXPECT_EQ(BackgroundRandom::SelectedSkin(), -1);

    // An index beyond the two skins is not used as it is: the selection becomes 2, and the wall
    // keeps its own picture.
    PlayerPrefsFile::SetInt("hall.selectedSkin", 9);  // written before a content change
    LoadSet();
    EXPECT_EQ(BackgroundRandom::SelectedSkin(), 2);
    EXPECT_EQ(Wall(), "a");
}

}  // namespace
}  // namespace dh::test
