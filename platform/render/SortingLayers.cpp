#include "platform/render/SortingLayers.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace dh {
namespace {

std::vector<std::string> names;
bool loaded = false;

void EnsureLoaded() {
    if (loaded) return;
    loaded = true;
    names = {"Default"};
    const std::string file = Application::AssetsPath() + "/settings/sorting_layers.json";
    std::ifstream in(file);
    if (!in) return;
    const auto data = nlohmann::json::parse(in, nullptr, false);
    if (data.is_discarded() || !data.contains("layers") || !data["layers"].is_array()) {
        Log::Error(file + ": expected {\"layers\": [names]}");
        return;
    }
    std::vector<std::string> read;
    for (const auto& n : data["layers"]) {
        if (!n.is_string()) {
            Log::Error(file + ": layer names must be texts");
            return;
        }
        read.push_back(n.get<std::string>());
    }
    bool hasDefault = false;
    for (const auto& n : read) hasDefault = hasDefault || n == "Default";
    if (!hasDefault) read.insert(read.begin(), "Default");
    names = std::move(read);
}

}  // namespace

const std::vector<std::string>& SortingLayers::Names() {
    EnsureLoaded();
    return names;
}

int SortingLayers::IndexOf(std::string_view name) {
    EnsureLoaded();
    int fallback = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
        if (names[i] == "Default") fallback = static_cast<int>(i);
    }
    return fallback;
}

void SortingLayers::Reset() { loaded = false; }

}  // namespace dh
