/*
 * Scene data in JSON becomes live objects here, and mistakes in it become log messages that name
 * the file, the object path and the culprit. Most tests either load JSON from memory through Load
 * or write asset files under the fixture's data directory and point Application at them. Probe is
 * the component that scenes fill, link and call. A refused load returns false and leaves its
 * reason in the log, so tests that try several bad scenes clear the log between them.
 */
#include <fstream>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/ObjectReader.h"
#include "tests/platform/core/Probe.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

class SceneDataTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterProbe();
    }
    // The last argument is the file name that error messages start with; no such file has to
    // exist.
    bool Load(const nlohmann::json& data) { return world->LoadSceneFromJson("test", data, "test.json"); }
};

// A comes first yet refers to B/C, which is listed after it, so references can only be resolved
// once the objects they name exist. The two callbacks on A are listed in the order they should
// run, and C's probe starts disabled.
const nlohmann::json kScene = nlohmann::json::parse(R"({
  "objects": [
    {"name": "A", "tag": "Player", "position": [1, 2, 3], "rotation": 45, "scale": [2, 1],
     "components": [
       {"type": "Probe", "label": "a", "count": 3, "speed": 1.5, "words": ["x", "y"],
        "buddy": "B/C", "otherProbe": "B/C",
        "onPoke": [{"target": "B/C", "method": "Probe.Add", "arg": 5},
                   {"target": "B", "method": "GameObject.SetActive", "arg": false}]}
     ]},
    {"name": "B", "children": [
       {"name": "C", "components": [{"type": "Probe", "label": "c", "enabled": false}]}
    ]}
  ]
})");

TEST_F(SceneDataTest, FieldsReferencesAndCallbacksComeFromSceneData) {
    // On failure the newest log message is printed, since it should tell why the scene was
    // refused.
    ASSERT_TRUE(Load(kScene)) << (log->Messages().empty() ? "" : log->Messages().back().text);
    GameObject* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->CompareTag("Player"));
    EXPECT_EQ(a->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(a->GetTransform().LocalRotation(), 45);
    auto* pa = a->GetComponent<Probe>();
    ASSERT_NE(pa, nullptr);
    EXPECT_EQ(pa->count, 3);
    EXPECT_FLOAT_EQ(pa->speed, 1.5f);
    EXPECT_EQ(pa->words, (std::vector<std::string>{"x", "y"}));
    // Find takes a path from a root object, the same form that the references in the scene data
    // use.
    GameObject* c = GameObject::Find("B/C");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(pa->buddy.Get(), c);
    EXPECT_EQ(pa->otherProbe.Get(), c->GetComponent<Probe>());
    EXPECT_FALSE(c->GetComponent<Probe>()->IsEnabled());

    GameObject* b = GameObject::Find("B");
    Probe::journal.clear();
    pa->onPoke.Invoke();
    // The callback reaches C's probe although that probe is disabled. The second callback then
    // switches B off, which adds nothing to the journal: a disabled probe has no OnDisable to
    // hear.
    EXPECT_EQ(Probe::journal, (std::vector<std::string>{"c.Add5"}));
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(GameObject::Find("B"), nullptr) << "inactive objects are not found";
}

TEST_F(SceneDataTest, MistakesNameFileObjectPathAndName) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The large numbers are values that a careless conversion would quietly accept. 4294967296 is
    // 2^32 and would wrap to 0 in 32 bits, which for a layer is a valid one; 18446744073709551615
    // is 2^64 - 1 and would turn into -1. 1e300 and -1e39 lie outside the range of a float, whose
    // largest value is about 3.4e38.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Prob"}]}]})",
         "test.json: A: unknown component type 'Prob'"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "lable": "x"}]}]}]})",
         "test.json: A/B: unknown field 'lable' of Probe"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onPoke": [{"target": "A", "method": "Probe.Pokee"}]}]}]})",
         "test.json: A: field 'onPoke': unknown method 'Probe.Pokee'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "buddy": "Nobody"}]}]})",
         "test.json: A: field 'buddy': no object 'Nobody'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": "three"}]}]})",
         "test.json: A: field 'count': expected a number"},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "test.json: A: unknown key 'colour'"},
        {R"({"objects": [{"name": "A", "layer": "NoSuchLayer"}]})", "test.json: A: field 'layer': unknown layer"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "otherProbe": "A/Missing"}]}]})",
         "test.json: A: field 'otherProbe': no object 'A/Missing'"},
        {R"({"objects": [{"name": "A", "layer": 4294967296}]})",
         "test.json: A: field 'layer': unknown layer 4294967296"},
        {R"({"objects": [{"name": "A", "layer": -1}]})", "test.json: A: field 'layer': unknown layer -1"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 4294967296}]}]})",
         "test.json: A: field 'count': number 4294967296 out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 18446744073709551615}]}]})",
         "test.json: A: field 'count': number 18446744073709551615 out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": 1e300}]}]})",
         "test.json: A: field 'speed': number 1e+300 out of range"},
        {R"({"objects": [{"name": "A", "position": [1, -1e39]}]})",
         "test.json: A: field 'position': number -1e+39 out of range"},
    };
    for (const auto& c : cases) {
        // Without this, a message left by an earlier case could satisfy the check below.
        log->Clear();
        EXPECT_FALSE(Load(nlohmann::json::parse(c.json))) << c.json;
        EXPECT_TRUE(log->Contains(LogLevel::Error, c.message))
            << "wanted: " << c.message
            << "\n got: " << (log->Messages().empty() ? std::string("nothing") : log->Messages().back().text);
    }
}

TEST_F(SceneDataTest, ScenesAndTemplatesLoadFromAssetFiles) {
    const auto assets = dataDir / "assets";
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::create_directories(assets / "templates");
    std::filesystem::create_directories(assets / "settings");
    // The buddy path starts with the template's own root name, "Crate". The scene renames its copy
    // to "Crate1", and the reference must still find the Lid of that copy.
    std::ofstream(assets / "templates" / "crate.json") << R"({"name": "Crate", "layer": "Props",
        "components": [{"type": "Probe", "label": "crate", "buddy": "Crate/Lid"}],
        "children": [{"name": "Lid"}]})";
    // Keys beside "template" override what the template says, here the name and the position. The
    // Holder's "@templates/crate" names the asset itself instead of an object in the scene.
    std::ofstream(assets / "scenes" / "yard.json") << R"({"objects": [
        {"template": "crate", "name": "Crate1", "position": [4, 0]},
        {"name": "Holder", "components": [{"type": "Probe", "label": "h", "buddy": "@templates/crate"}]}]})";
    // A layer's number is its place in this list counted from 0, so "Props" is layer 8, the number
    // expected of the crate below.
    std::ofstream(assets / "settings" / "layers.json")
        << R"({"layers": ["Default", "", "", "", "", "UI", "", "", "Props"]})";
    // The files are all written by now, so nothing is looked up from a half-filled directory.
    Application::SetAssetsPath(assets.string());

    // Scenes are named by file name without the extension.
    EXPECT_EQ(World::SceneNames(), std::vector<std::string>{"yard"});
    ASSERT_TRUE(world->LoadScene("yard"));
    GameObject* crate = GameObject::Find("Crate1");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Layer(), 8);
    EXPECT_EQ(crate->GetTransform().Position(), Vector3(4, 0, 0));
    auto* probe = crate->GetComponent<Probe>();
    EXPECT_EQ(probe->buddy.Get(), &crate->GetTransform().Find("Lid")->GetGameObject())
        << "a reference inside a template points into the copy";
    auto* holder = GameObject::Find("Holder")->GetComponent<Probe>();
    // The same pointer, not an equal copy: the asset is shared, while the crate in the scene is an
    // instance of its own.
    EXPECT_EQ(holder->buddy.Get(), AssetStore::Load<GameObject>("templates/crate"));
    EXPECT_FALSE(holder->buddy->GetTransform().Find("Lid")->GetGameObject().IsDestroying());

    EXPECT_FALSE(world->LoadScene("missing"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Scene 'missing' not found"));
}

// Nested "children" `levels` deep under a root named R; the inner objects are all "C".
nlohmann::json NestedScene(int levels) {
    // Built as text and then parsed. With levels = 1 the result is R, holding one C, holding Leaf;
    // with levels = 0 Leaf sits directly under R.
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"name": "C", "children": [)";
    text += R"({"name": "Leaf"})";
    // Closes the list and the object of each C opened above, so both loops must run the same
    // number of times.
    for (int i = 0; i < levels; ++i) text += "]}";
    return nlohmann::json::parse(R"({"objects": [{"name": "R", "children": [)" + text + "]}]}");
}

TEST_F(SceneDataTest, DeepNestingIsRefusedWithItsDepth) {
    // R, the maxDepth - 2 objects named C and Leaf make a chain of exactly maxDepth objects.
    ASSERT_TRUE(Load(NestedScene(ObjectReader::maxDepth - 2)));
    const GameObject* leaf = GameObject::Find("R");
    // Goes down one C at a time, so a scene cut short anywhere would have no child to find.
    for (int i = 0; i < ObjectReader::maxDepth - 2; ++i) leaf = &leaf->GetTransform().Find("C")->GetGameObject();
    EXPECT_NE(leaf->GetTransform().Find("Leaf"), nullptr) << "a deep but allowed scene loads whole";

    // The first depth gives a chain of maxDepth + 2 objects, just over the limit. The second is
    // far beyond it and must end in the same message, not in a recursion that runs out of stack.
    for (const int levels : {ObjectReader::maxDepth, 100000}) {
        log->Clear();
        EXPECT_FALSE(Load(NestedScene(levels))) << levels;
        EXPECT_TRUE(log->Contains(LogLevel::Error, "test.json: R/C/C/C")) << levels;
        // The 256 is spelled out here while the scenes are built from ObjectReader::maxDepth, so
        // the two have to be kept in step.
        EXPECT_TRUE(log->Contains(LogLevel::Error, "children nested deeper than 256 levels")) << levels;
    }
}

TEST_F(SceneDataTest, TemplatesThatLeadBackToThemselvesAreRefusedWithTheChain) {
    const auto assets = dataDir / "assets";
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::create_directories(assets / "templates");
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(assets / "templates" / (name + ".json")) << text;
    };
    write("self", R"({"template": "self", "name": "Self"})");
    // a and b lead to each other through children, at different depths. The child that brings in b
    // has no name, so its place is reported as "A/Arm/GameObject", while the one in b is called
    // "Back".
    write("a", R"({"name": "A", "children": [{"name": "Arm", "children": [{"template": "b"}]}]})");
    write("b", R"({"name": "B", "children": [{"template": "a", "name": "Back"}]})");
    // This loop runs through a field that refers to an asset, not through a "template" key, and it
    // gets a wording of its own, "asset cycle".
    write("mirror", R"({"name": "Mirror", "components": [{"type": "Probe", "buddy": "@templates/mirror"}]})");
    Application::SetAssetsPath(assets.string());
    struct Case {
        const char* scene;
        const char* message;
    };
    // The chain starts at the template the scene asks for, and the error is placed where the loop
    // closes. Starting from a, the reader enters b, meets a again at B/Back and reports
    // templates/b.json; starting from b, the same loop closes inside templates/a.json.
    const Case cases[] = {
        {R"({"objects": [{"template": "self"}]})",
         "templates/self.json: Self: template cycle templates/self -> templates/self"},
        {R"({"objects": [{"template": "a"}]})",
         "templates/b.json: B/Back: template cycle templates/a -> templates/b -> templates/a"},
        {R"({"objects": [{"template": "b"}]})",
         "templates/a.json: A/Arm/GameObject: template cycle templates/b -> templates/a -> templates/b"},
        {R"({"objects": [{"template": "mirror"}]})",
         "templates/mirror.json: Mirror: field 'buddy': asset cycle templates/mirror -> templates/mirror"},
    };
    for (const auto& c : cases) {
        log->Clear();
        // Lets each case load its templates afresh, whatever the one before it left in the store.
        AssetStore::Clear();
        EXPECT_FALSE(Load(nlohmann::json::parse(c.scene))) << c.scene;
        EXPECT_TRUE(log->Contains(LogLevel::Error, c.message))
            << "wanted: " << c.message
            << "\n got: " << (log->Messages().empty() ? std::string("nothing") : log->Messages().front().text);
    }
    EXPECT_EQ(AssetStore::LoadingChain("templates/a"), "") << "nothing is left loading after a refusal";
}

TEST_F(SceneDataTest, GeneratedAssetsAreFoundBesideShippedOnes) {
    const auto shipped = dataDir / "shipped", generated = dataDir / "generated";
    std::filesystem::create_directories(shipped / "textures");
    std::filesystem::create_directories(generated / "textures");
    std::ofstream(shipped / "textures" / "crate.json") << "{}";  // a hand-kept sidecar only
    std::ofstream(generated / "textures" / "crate.png") << "png";
    std::ofstream(shipped / "textures" / "door.png") << "png";
    std::ofstream(generated / "textures" / "door.png") << "png";
    Application::SetAssetsPath(shipped.string());
    Application::SetGeneratedAssetsPath(generated.string());
    // With an extension given, the directory that holds that very file is chosen: only crate.json
    // lies in shipped, so crate.png is found in generated. The returned path leaves the extension
    // off.
    EXPECT_EQ(AssetStore::PathOf("textures/crate", ".png"), (generated / "textures" / "crate").string());
    // With no extension to look for, the shipped path is returned, as it is for a texture that
    // neither directory has.
    EXPECT_EQ(AssetStore::PathOf("textures/crate"), (shipped / "textures" / "crate").string());
    EXPECT_EQ(AssetStore::PathOf("textures/door", ".png"), (shipped / "textures" / "door").string()) << "shipped wins";
    EXPECT_EQ(AssetStore::PathOf("textures/none", ".png"), (shipped / "textures" / "none").string());
}

// In scene data "type" already says which component to add, so a field of the same name could not
// be set from there.
struct Shadowing : Behaviour {
    int type = 0;
    static void Reflect(TypeBuilder<Shadowing>& t) { t.Field("type", &Shadowing::type); }
};

TEST_F(SceneDataTest, FieldsNamedLikeSceneDataKeysAreReported) {
    // Registering is enough to bring the error; no scene has to be loaded.
    TypeRegistry::Instance().Register<Shadowing, Behaviour>("Shadowing");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "field 'type' of Shadowing cannot be set from scene data"));
}

TEST_F(SceneDataTest, MethodsAreCalledByNameAndMessagesReachEveryComponent) {
    GameObject* o = GameObject::Create("o");
    auto* p1 = o->AddComponent<Probe>();
    auto* p2 = o->AddComponent<Probe>();
    p1->label = "one";
    p2->label = "two";
    Probe::journal.clear();
    // Messages use the bare method name and go to the components in the order they were added. The
    // result is true if one of them has the method.
    EXPECT_TRUE(o->SendMessage("Poke"));
    EXPECT_EQ(Probe::journal, (std::vector<std::string>{"one.Poke", "two.Poke"}));
    EXPECT_FALSE(o->SendMessage("Nothing"));
    EXPECT_TRUE(o->SendMessage("Add", 4));
    // One from Poke and four from Add.
    EXPECT_EQ(p1->count, 5);
    // Call goes through the type to a single component, so p2 hears nothing of this.
    EXPECT_TRUE(p1->Type()->Call(*p1, "Say", std::string("hi")));
    EXPECT_EQ(Probe::journal.back(), "one.Say hi");
    // Write turns the registered fields back into JSON under the names given in Reflect.
    const auto printed = p1->Type()->Write(*p1);
    EXPECT_EQ(printed["label"], "one");
    EXPECT_EQ(printed["count"], 5);
}

}  // namespace
}  // namespace dh::test
