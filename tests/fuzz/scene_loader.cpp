// Scene data as a scene file holds it, read into objects with every kind of field; the
// templates it may name live in tests/fuzz/assets (some of them lead back to themselves).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/AssetStore.h"
#include "platform/core/Behaviour.h"
#include "platform/core/CallbackList.h"
#include "platform/core/Color.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace {

// Gives the probe an enum field; it is reflected without a table of names.
enum class Mood { Calm, Angry, Dead };

// A plain record rather than a component. It describes itself through RecordFields, which lets
// FuzzProbe hold a vector of them as a field.
struct Part {
    std::string name;
    float weight = 0;
    static void Reflect(dh::RecordFields<Part>& r) { r.Field("name", &Part::name).Field("weight", &Part::weight); }
};

// A component with one field for each kind of value a scene can set: numbers of several widths,
// text, enum, colour, vectors, containers, records, references and a callback. Scene data names it
// by the string it is registered under.
class FuzzProbe : public dh::Behaviour {
public:
    int count = 0;
    unsigned char small = 0;
    long long big = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Mood mood = Mood::Calm;
    dh::Color tint;
    dh::Vector2 size;
    dh::Vector3 spot;
    std::vector<int> numbers;
    std::map<std::string, float> table;
    std::vector<Part> parts;
    dh::Ref<dh::GameObject> buddy;
    // Refers to the probe's own type, so scene data can link probes to each other or in a ring.
    dh::Ref<FuzzProbe> other;
    dh::Callback onPoke;

    // Targets for onPoke and other scene calls, one without an argument and one with an int.
    void Poke() { ++count; }
    void Add(int n) { count += n; }

    // A field or method missing from this chain is not registered under a name, so new members
    // have to be added here too.
    static void Reflect(dh::TypeBuilder<FuzzProbe>& t) {
        t.Field("count", &FuzzProbe::count)
            .Field("small", &FuzzProbe::small)
            .Field("big", &FuzzProbe::big)
            .Field("speed", &FuzzProbe::speed)
            .Field("flag", &FuzzProbe::flag)
            .Field("label", &FuzzProbe::label)
            .Field("mood", &FuzzProbe::mood)
            .Field("tint", &FuzzProbe::tint)
            .Field("size", &FuzzProbe::size)
            .Field("spot", &FuzzProbe::spot)
            .Field("numbers", &FuzzProbe::numbers)
            .Field("table", &FuzzProbe::table)
            .Field("parts", &FuzzProbe::parts)
            .Field("buddy", &FuzzProbe::buddy)
            .Field("other", &FuzzProbe::other)
            .Field("onPoke", &FuzzProbe::onPoke)
            .Method("Poke", &FuzzProbe::Poke)
            .Method("Add", &FuzzProbe::Add);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static dh::LogCapture quiet;
    // Set up once and kept for the whole process. The probe is registered after the core types and
    // before any scene is read.
    static dh::World* world = [] {
        dh::RegisterCoreTypes();
        dh::TypeRegistry::Instance().Register<FuzzProbe, dh::Behaviour>("FuzzProbe");
        dh::Application::SetAssetsPath(DEADHALL_FUZZ_ASSETS);
        dh::Application::SetHeadless(true);
        return new dh::World();
    }();
    quiet.Clear();
    // With the last argument false, malformed text gives a discarded value instead of an
    // exception; the check below then ends the run early.
    const nlohmann::json scene = nlohmann::json::parse(data, data + size, nullptr, false);
    if (scene.is_discarded()) return 0;
    // Templates are read afresh for every input, as on the first load of a scene.
    dh::AssetStore::Clear();
    // The frame runs only when the scene loaded, and gives its new components a step of game time.
    if (world->LoadSceneFromJson("fuzz", scene, "fuzz.json")) world->Frame(0.02f);
    // The same data read as one object, the way a template file is read.
    if (scene.is_object() && scene.contains("objects") && scene["objects"].is_array() && !scene["objects"].empty())
        if (dh::GameObject* object = world->CreateFromJson(scene["objects"][0], "fuzz-object.json")) {
            // The world outlives this input, so the object is destroyed and a frame run to let the
            // removal take effect.
            world->Destroy(object);
            world->Frame(0.02f);
        }
    return 0;
}
