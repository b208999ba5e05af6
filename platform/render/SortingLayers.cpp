/*
 * Both lookups first go through EnsureLoaded, which fills the shared list once and then leaves it
 * alone until Reset.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>
#include <optional>

#include "platform/core/Application.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"

namespace dh {
namespace {

std::vector<std::string> names;
bool loaded = false;

void EnsureLoaded() {
    if (loaded) return;
    // Set before the read, so a missing or malformed file is not read and reported again at each
    // lookup.
    loaded = true;
    names = {"Default"};
    JsonFile settings = JsonFile::Read(Application::AssetsPath() + "/settings/sorting_layers.json");
    if (settings.Missing()) return;
    std::optional<std::vector<std::string>> read = settings.Texts("/layers");
    if (!read) {
        Log::Error(settings.Error());
        return;
    }
    if (std::find(read->begin(), read->end(), "Default") == read->end()) read->insert(read->begin(), "Default");
    names = std::move(*read);
}

}  // namespace

const std::vector<std::string>& SortingLayers::Names() {
    EnsureLoaded();
    return names;
}

int SortingLayers::IndexOf(std::string_view name) {
    EnsureLoaded();
    // With Back, Default, Front, the name Front gives 2 and an unknown name gives 1, wherever
    // Default stands.
    int fallback = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
        if (names[i] == "Default") fallback = static_cast<int>(i);
    }
    return fallback;
}

// The old names stay in place until the next lookup replaces them.
void SortingLayers::Reset() { loaded = false; }

}  // namespace dh
