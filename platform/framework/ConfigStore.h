#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/framework/UserData.h"

namespace dh {

class BuiltinResources;
class EventPool;

// Read-only configuration values by name, loaded from built-in JSON resources (one
// object of name: value per file; later files add to and override earlier ones).
// A getter whose name is absent or holds another type returns the default.
class ConfigStore {
public:
    ConfigStore(EventPool& events, const BuiltinResources& resources) : events(events), resources(resources) {}

    // Reads the resource now; the outcome arrives as an AssetLoadSuccessEventArgs or
    // AssetLoadFailureEventArgs in a later framework update.
    void LoadConfig(const std::string& assetName, UserData userData = {});

    bool HasConfig(const std::string& name) const { return values.contains(name); }
    bool AddConfig(const std::string& name, nlohmann::json value);
    void RemoveConfig(const std::string& name) { values.erase(name); }
    int Count() const { return static_cast<int>(values.size()); }

    bool GetBool(const std::string& name, bool defaultValue = false) const;
    int GetInt(const std::string& name, int defaultValue = 0) const;
    float GetFloat(const std::string& name, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& name, const std::string& defaultValue = {}) const;

private:
    EventPool& events;
    const BuiltinResources& resources;
    nlohmann::json values = nlohmann::json::object();
};

}  // namespace dh
