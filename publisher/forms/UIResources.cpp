/*
 * Resolves a built-in JSON resource to a sprite in two steps: read the sprite name, then load that
 * name from the asset store.
 */
#include "publisher/forms/UIResources.h"

#include "platform/core/AssetStore.h"
#include "platform/core/Log.h"
#include "platform/framework/BuiltinResources.h"
#include "platform/framework/Framework.h"
#include "platform/render/Sprite.h"

namespace KorvelGame {

dh::Sprite* UIResources::LoadSprite(const std::string& resource) {
    std::string error;
    std::optional<nlohmann::json> data = dh::Framework::Resource().ReadJson(resource, error);
    // The order matters, since each test relies on the one before it. An empty `error` is reported
    // as a missing name, as for {"sprite": 5}, where the value is not a string.
    if (!data || !data->is_object() || !data->contains("sprite") || !(*data)["sprite"].is_string()) {
        dh::Log::Warning("UI sprite " + resource +
                         " cannot be loaded: " + (error.empty() ? "it names no sprite" : error));
        return nullptr;
    }
    auto* sprite = dh::AssetStore::Load<dh::Sprite>("sprites/" + (*data)["sprite"].get<std::string>());
    if (!sprite) dh::Log::Warning("UI sprite " + resource + ": no sprite " + (*data)["sprite"].get<std::string>());
    return sprite;
}

}  // namespace KorvelGame
