#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace dh {

// The application's built-in resources: JSON files under a folder of the assets,
// named by their path without extension ("DataTables/UIForm").
class BuiltinResources {
public:
    static constexpr const char* DefaultRoot = "resources";

    // The folder under the assets directory that resource names start from.
    void SetRoot(std::string folder) { root = std::move(folder); }
    const std::string& Root() const { return root; }

    std::string PathOf(std::string_view name) const;

    // The file's text; null with `error` set when the name is not a plain relative
    // path or the file cannot be read.
    std::optional<std::string> ReadText(std::string_view name, std::string& error) const;
    // The parsed file; null with `error` set when it is missing or not JSON.
    std::optional<nlohmann::json> ReadJson(std::string_view name, std::string& error) const;

private:
    std::string root = DefaultRoot;
};

}  // namespace dh
