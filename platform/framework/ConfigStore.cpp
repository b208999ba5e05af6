/*
 * Keeps the configuration values in one JSON object and merges each loaded resource into it key by
 * key. The merge happens inside LoadConfig, so new values are readable as soon as it returns,
 * while the event waits in the pool. Typed getters test the stored JSON type and never convert
 * between text, numbers and booleans.
 */
#include "platform/framework/ConfigStore.h"

#include "platform/framework/AssetLoadEventArgs.h"
#include "platform/framework/BuiltinResources.h"

namespace dh {

void ConfigStore::LoadConfig(const std::string& assetName, UserData userData) {
    std::string error;
    std::optional<nlohmann::json> data = resources.ReadJson(assetName, error);
    // ReadJson succeeds for any valid JSON, an array for instance, so the reason for refusing that
    // shape is set here.
    if (data && !data->is_object()) error = resources.PathOf(assetName) + ": expected an object of values";
    if (!data || !data->is_object()) {
        FireAssetLoadFailed(events, "Config", assetName, error, std::move(userData));
        return;
    }
    // Reached only with a valid object, so a failed load leaves the existing values untouched.
    for (auto& [name, value] : data->items()) values[name] = value;
    FireAssetLoaded(events, assetName, std::move(userData));
}

bool ConfigStore::AddConfig(const std::string& name, nlohmann::json value) {
    if (values.contains(name)) return false;
    values[name] = std::move(value);
    return true;
}

bool ConfigStore::GetBool(const std::string& name, bool defaultValue) const {
    auto found = values.find(name);
    return found != values.end() && found->is_boolean() ? found->get<bool>() : defaultValue;
}

int ConfigStore::GetInt(const std::string& name, int defaultValue) const {
    auto found = values.find(name);
    // A value written as 2.0 is not an integer in JSON terms and gives the default here; GetFloat
    // accepts both 2 and 2.0.
    return found != values.end() && found->is_number_integer() ? found->get<int>() : defaultValue;
}

float ConfigStore::GetFloat(const std::string& name, float defaultValue) const {
    auto found = values.find(name);
    return found != values.end() && found->is_number() ? found->get<float>() : defaultValue;
}

std::string ConfigStore::GetString(const std::string& name, const std::string& defaultValue) const {
    auto found = values.find(name);
    return found != values.end() && found->is_string() ? found->get<std::string>() : defaultValue;
}

}  // namespace dh
