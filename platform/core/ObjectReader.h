#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace dh {

class GameObject;
class LoadContext;

// Builds objects from scene data. An object is
//   {"name", "tag", "layer", "active", "position": [x, y, z], "rotation": deg,
//    "scale": [x, y], "components": [{"type": T, "enabled": b, field: value...}],
//    "children": [...]}
// or {"template": NAME, ...} for a copy of assets/templates/NAME.json with the same
// keys (but components and children) overriding the template's root.
// Nothing is awake yet when these return; unknown keys, types and fields throw DataError,
// and so do a template that leads back to itself and children nested beyond `maxDepth`.
class ObjectReader {
public:
    static constexpr int maxDepth = 256;

    static std::vector<std::unique_ptr<GameObject>> ReadScene(const nlohmann::json& data, const std::string& file);
    static std::unique_ptr<GameObject> ReadObject(const nlohmann::json& data, const std::string& file);

private:
    static std::unique_ptr<GameObject> Read(const nlohmann::json& data, LoadContext& ctx, int depth);
    static void ReadComponents(GameObject& object, const nlohmann::json& list, LoadContext& ctx);
    static void ReadHeader(GameObject& object, const nlohmann::json& data, LoadContext& ctx);
};

}  // namespace dh
