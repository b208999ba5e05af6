/*
 * Turns scene or template JSON into a tree of game objects. Each entry goes through Read, which
 * checks the keys, then either clones a template or builds a new object with its components and,
 * by recursion, its children. One LoadContext travels through the whole load, holding the path and
 * field for messages and the references put off until the tree stands. Problems found here go to
 * its Fail, which throws, so the owning pointers free what was built so far.
 */
#include "platform/core/ObjectReader.h"

#include <nlohmann/json.hpp>

#include "platform/core/AssetStore.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonNumber.h"
#include "platform/core/Layers.h"
#include "platform/core/LoadContext.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace dh {
namespace {

const std::initializer_list<std::string_view> objectKeys = {"name",     "tag",   "layer",      "active",   "position",
                                                            "rotation", "scale", "components", "children", "template"};

}  // namespace

std::vector<std::unique_ptr<GameObject>> ObjectReader::ReadScene(const nlohmann::json& data, const std::string& file) {
    LoadContext ctx(file);
    if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array())
        ctx.Fail("a scene is {\"objects\": [...]}");
    for (const auto& [key, value] : data.items())
        if (key != "objects") ctx.Fail("unknown key '" + key + "'");
    std::vector<std::unique_ptr<GameObject>> roots;
    for (const auto& entry : data["objects"]) {
        roots.push_back(Read(entry, ctx, 0));
        // Registered as a plain pointer for path lookups; `roots` keeps the ownership.
        ctx.roots.push_back(roots.back().get());
    }
    // Runs only after the last entry is read, so a reference may point to an object that comes
    // later in the file.
    ctx.ResolveDeferred();
    return roots;
}

std::unique_ptr<GameObject> ObjectReader::ReadObject(const nlohmann::json& data, const std::string& file) {
    LoadContext ctx(file);
    auto root = Read(data, ctx, 0);
    ctx.roots.push_back(root.get());
    ctx.ResolveDeferred();
    return root;
}

// Applies only the keys that are present. For a template copy this is what makes the header an
// override: a missing "tag" or "position" leaves the value the clone came with.
void ObjectReader::ReadHeader(GameObject& object, const nlohmann::json& data, LoadContext& ctx) {
    auto read = [&](const char* key, auto& out) {
        if (!data.contains(key)) return false;
        // Set around the read so that a failure inside it names the field, and cleared afterwards
        // so that later messages do not.
        ctx.fieldName = key;
        FieldTraits<std::decay_t<decltype(out)>>::Read(data[key], out, ctx);
        ctx.fieldName.clear();
        return true;
    };
    std::string text;
    if (read("name", text)) object.SetName(text);
    if (read("tag", text)) object.SetTag(text);
    if (data.contains("layer")) {
        ctx.fieldName = "layer";
        const auto& layer = data["layer"];
        int index = -1;
        // The range is checked before get<int>, so a huge number cannot wrap into a valid index.
        // Both 5 and "UI" give 5 with the built-in names; other kinds of value, unknown names and
        // numbers out of range leave -1 and fail below.
        if (IsWholeNumberIn(layer, 0, Layers::count - 1)) index = layer.get<int>();
        else if (layer.is_string()) index = Layers::NameToLayer(layer.get<std::string>());
        if (index < 0 || index >= Layers::count) ctx.Fail("unknown layer " + layer.dump());
        object.SetLayer(index);
        ctx.fieldName.clear();
    }
    bool active = true;
    if (read("active", active)) object.activeSelf = active;
    Vector3 position;
    if (read("position", position)) object.GetTransform().SetLocalPosition(position);
    float rotation = 0;
    if (read("rotation", rotation)) object.GetTransform().SetLocalRotation(rotation);
    Vector2 scale;
    if (read("scale", scale)) object.GetTransform().SetLocalScale(scale);
}

// Returns a finished subtree that has no parent yet; the caller links it. `depth` is 0 for a root
// and grows by one per level of children.
std::unique_ptr<GameObject> ObjectReader::Read(const nlohmann::json& data, LoadContext& ctx, int depth) {
    // The path grows and shrinks in place; each level only remembers where it began.
    const std::size_t outerLength = ctx.objectPath.size();
    if (!data.is_object()) ctx.Fail("an object must be a JSON object");
    // Taken ahead of the header so that the messages below can already name this object in their
    // path.
    const std::string name = data.contains("name") && data["name"].is_string() ? data["name"].get<std::string>()
                                                                               : "GameObject";
    if (depth > 0) ctx.objectPath += '/';
    ctx.objectPath += name;
    // Bounds the recursion, and with it the stack. Roots sit at depth 0, so 256 levels pass
    // (depths 0 to 255) and the next one fails.
    if (depth >= maxDepth) ctx.Fail("children nested deeper than " + std::to_string(maxDepth) + " levels");
    for (const auto& [key, value] : data.items())
        if (std::find(objectKeys.begin(), objectKeys.end(), key) == objectKeys.end())
            ctx.Fail("unknown key '" + key + "'");

    std::unique_ptr<GameObject> object;
    if (data.contains("template")) {
        if (!data["template"].is_string()) ctx.Fail("\"template\" must name a template");
        if (data.contains("components") || data.contains("children"))
            ctx.Fail("a template copy takes no components or children of its own");
        const std::string templateName = "templates/" + data["template"].get<std::string>();
        // Asked before loading, so that a template still being loaded further up is reported with
        // its chain instead of being entered again.
        if (const std::string chain = AssetStore::LoadingChain(templateName); !chain.empty())
            ctx.Fail("template cycle " + chain);
        auto* original = AssetStore::Load<GameObject>(templateName);
        if (!original) ctx.Fail("no template '" + data["template"].get<std::string>() + "'");
        // The loaded template is shared, so the header is applied to a copy and the original stays
        // as it was for the next use.
        object = World::Current().CloneHierarchy(*original);
        ReadHeader(*object, data, ctx);
    } else {
        object = std::make_unique<GameObject>(name);
        ReadHeader(*object, data, ctx);
        if (data.contains("components")) ReadComponents(*object, data["components"], ctx);
        if (data.contains("children")) {
            if (!data["children"].is_array()) ctx.Fail("\"children\" must be a list");
            for (const auto& childData : data["children"]) {
                auto child = Read(childData, ctx, depth + 1);
                // Parent and child hold each other: the child gets its back link here, and the
                // parent's list takes ownership on the next line.
                child->LinkParent(object.get());
                object->children.push_back(std::move(child));
            }
        }
    }
    // Has to follow the linking of the children: each child ran its own refresh inside its Read,
    // before it had a parent whose active state could count.
    object->RefreshActiveInHierarchy();
    // Cuts the path back for the next sibling: "Root/Door" returns to "Root", its length on entry.
    ctx.objectPath.resize(outerLength);
    return object;
}

void ObjectReader::ReadComponents(GameObject& object, const nlohmann::json& list, LoadContext& ctx) {
    if (!list.is_array()) ctx.Fail("\"components\" must be a list");
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            ctx.Fail("a component needs a \"type\"");
        const std::string typeName = entry["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type) ctx.Fail("unknown component type '" + typeName + "'");
        Component* component = nullptr;
        // A game object already has its Transform, so this entry fills in the existing one instead
        // of adding a second.
        if (type->Type() == std::type_index(typeid(Transform))) {
            component = &object.GetTransform();
        } else {
            component = object.AddComponent(*type);
            if (!component) ctx.Fail("'" + typeName + "' cannot be created here");
        }
        if (entry.contains("enabled")) {
            // The cast gives null for a component that is not a Behaviour, so "enabled" on a
            // Transform, for instance, fails rather than being ignored.
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (!behaviour || !entry["enabled"].is_boolean()) ctx.Fail("'enabled' needs a Behaviour and true or false");
            behaviour->enabled = entry["enabled"].get<bool>();
        }
        // Both names are passed along because those keys belong to the entry itself and were dealt
        // with above.
        type->Read(*component, entry, ctx, {"type", "enabled"});
    }
}

}  // namespace dh
