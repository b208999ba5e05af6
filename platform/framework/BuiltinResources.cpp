/*
 * Resolves a resource name to a .json path below the assets directory and the root folder, and
 * reads it as text or parsed JSON. ReadJson builds on ReadText, so both refuse the same names and
 * put the reason in error. Nothing is cached: each read opens the file again.
 */
#include "platform/framework/BuiltinResources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Application.h"
#include "platform/core/JsonFile.h"

namespace dh {

namespace {

// Names come from data; none may leave the resource folder.
bool IsPlainRelative(std::string_view name) {
    if (name.empty()) return false;
    const std::filesystem::path path{std::string(name)};
    if (path.is_absolute() || path.has_root_name()) return false;
    // Whole path components are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::string BuiltinResources::PathOf(std::string_view name) const {
    // The extension is appended rather than replaced, so a dot in the name survives: "v1.2"
    // becomes "v1.2.json".
    return (std::filesystem::path(Application::AssetsPath()) / root / (std::string(name) + ".json")).string();
}

std::optional<std::string> BuiltinResources::ReadText(std::string_view name, std::string& error) const {
    if (!IsPlainRelative(name)) {
        error = "resource name '" + std::string(name) + "' is not a relative path inside the resources";
        return std::nullopt;
    }
    // Joining an absolute path would discard the folders in front of it, so the name is checked
    // before this.
    const std::string path = PathOf(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "resource '" + std::string(name) + "' not found (" + path + ")";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<nlohmann::json> BuiltinResources::ReadJson(std::string_view name, std::string& error) const {
    std::optional<std::string> text = ReadText(name, error);
    if (!text) return std::nullopt;
    const JsonFile parsed = JsonFile::Parse(PathOf(name), *text);
    if (!parsed.Ok()) {
        error = "resource '" + std::string(name) + "' is not valid JSON (" + PathOf(name) + ")";
        return std::nullopt;
    }
    return parsed.Root();
}

}  // namespace dh
