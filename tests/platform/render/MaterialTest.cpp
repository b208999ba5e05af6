/*
 * Pins down how a Material behaves from three sides: property access as declared by its shader,
 * sharing and copying between renderers, and loading from JSON. The tests build materials in code
 * or write small asset files below dataDir and load them through AssetStore. Error cases are
 * checked through the log the base fixture supplies. The last test goes from JSON scene data to
 * the fields of a SpriteRenderer.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class MaterialTest : public WorldFixture {
protected:
    void SetUp() override {
        // The render types are registered before the base fixture runs, so its set-up already
        // finds them registered.
        RegisterRenderTypes();
        WorldFixture::SetUp();
    }
};

TEST_F(MaterialTest, PropertiesExistWhenTheShaderDeclaresThem) {
    Material m(Shader::holesName);
    EXPECT_TRUE(m.HasProperty("PositionHole1"));
    EXPECT_TRUE(m.HasProperty("CurrentHole"));
    EXPECT_EQ(m.GetInt("CurrentHole"), 0);
    m.SetInt("CurrentHole", 3);
    EXPECT_EQ(m.GetInt("CurrentHole"), 3);
    // The value was set as an int; reading it as a float converts it, so 3 comes back as 3.0.
    EXPECT_FLOAT_EQ(m.GetFloat("CurrentHole"), 3.0f);
    m.SetVector("PositionHole2", {0.25f, 0.5f, 90, 1});
    EXPECT_EQ(m.GetVector("PositionHole2"), (Vector4{0.25f, 0.5f, 90, 1}));
    Material plain;
    EXPECT_EQ(plain.ShaderName(), Shader::defaultName);
    EXPECT_FALSE(plain.HasProperty("PositionHole1"));
    EXPECT_EQ(plain.GetMainColor(), Color::White());
}

TEST_F(MaterialTest, UnknownShaderIsLoggedAndTheDefaultUsed) {
    // The constructor does not fail on an unknown name: the material stays usable with the default
    // shader, and the log names the shader asked for.
    Material m("No/Such");
    EXPECT_EQ(m.ShaderName(), Shader::defaultName);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "unknown shader 'No/Such'"));
}

TEST_F(MaterialTest, RendererGetsItsOwnCopyOnFirstUseOfGetMaterial) {
    Material shared(Shader::holesName);
    shared.SetName("Body");
    shared.SetInt("CurrentHole", 2);
    auto* a = GameObject::Create("A")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<SpriteRenderer>();
    a->SetSharedMaterial(&shared);
    b->SetSharedMaterial(&shared);
    // Assigning a shared material makes no copy yet.
    EXPECT_FALSE(a->HasMaterialInstance());
    // The first GetMaterial makes the copy and later calls return that same one. SharedMaterial
    // then points at the copy too, so this renderer no longer uses the shared material.
    Material* own = a->GetMaterial();
    EXPECT_NE(own, &shared);
    EXPECT_EQ(a->GetMaterial(), own);
    EXPECT_EQ(a->SharedMaterial(), own);
    EXPECT_TRUE(a->HasMaterialInstance());
    EXPECT_EQ(own->Name(), "Body (Instance)");
    EXPECT_EQ(own->ShaderName(), Shader::holesName);
    own->SetInt("CurrentHole", 7);
    // Writing 7 to the copy leaves 2 in the shared material, which the other renderer still uses.
    EXPECT_EQ(shared.GetInt("CurrentHole"), 2);
    EXPECT_EQ(b->SharedMaterial(), &shared);
}

TEST_F(MaterialTest, MaterialAssetReadsShaderAndProperties) {
    const auto assets = dataDir / "assets";
    std::filesystem::create_directories(assets / "materials");
    std::filesystem::create_directories(assets / "textures");
    Application::SetAssetsPath(assets.string());
    Texture2D hole(4, 4);
    ASSERT_TRUE(hole.SavePng((assets / "textures" / "hole.png").string()));
    std::ofstream(assets / "materials" / "body.json") << R"({"shader": "Sprites/Holes", "ints": {"CurrentHole": 0},
        "floats": {"_WidthMainTex": 64}, "colors": {"_Color": [1, 0.5, 0.5]}, "vectors": {"PositionHole1": [0.1, 0.2, 30, 1]},
        "textures": {"_HoleTex": "textures/hole"}})";
    std::ofstream(assets / "materials" / "bad.json") << R"({"shader": "Sprites/Holes", "shininess": 3})";
    auto* m = AssetStore::Load<Material>("materials/body");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->ShaderName(), Shader::holesName);
    EXPECT_FLOAT_EQ(m->GetFloat("_WidthMainTex"), 64);
    // The file gives three colour components; the missing alpha is read as 1.
    EXPECT_EQ(m->GetColor("_Color"), (Color{1, 0.5f, 0.5f, 1}));
    EXPECT_EQ(m->GetVector("PositionHole1"), (Vector4{0.1f, 0.2f, 30, 1}));
    // Compares pointers: the material holds the very texture the store hands out for that path.
    EXPECT_EQ(m->GetTexture("_HoleTex"), AssetStore::Load<Texture2D>("textures/hole"));
    // One unknown key rejects the whole material, and the logged error gives the key's place in
    // the document.
    EXPECT_EQ(AssetStore::Load<Material>("materials/bad"), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "/shininess: unknown key"));
}

TEST_F(MaterialTest, SceneDataSetsRendererFields) {
    const auto data = nlohmann::json::parse(R"({"name": "Part", "components": [
        {"type": "SpriteRenderer", "color": [1, 0, 0, 1], "flipX": true, "sortingLayerName": "Default", "sortingOrder": 4}]})");
    GameObject* o = world->CreateFromJson(data, "test");
    ASSERT_NE(o, nullptr);
    auto* r = o->GetComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->color, Color::Red());
    EXPECT_TRUE(r->flipX);
    EXPECT_EQ(r->sortingOrder, 4);
}

}  // namespace
}  // namespace dh::test
