/*
 * Maps layer names to indices and back through one table, filled on the first lookup after start
 * or Reset(). The built-in names go in first and the settings file overwrites them from index 0
 * up, so a missing or unreadable file leaves the built-in ones.
 */
#include "platform/core/Layers.h"

#include <array>
#include <optional>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"

namespace dh {
namespace {

std::array<std::string, Layers::count> names;
bool loaded = false;

void EnsureLoaded() {
    if (loaded) return;
    // Set before the file is read, so a bad file is tried and logged once rather than on each
    // lookup.
    loaded = true;
    names = {};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    JsonFile settings = JsonFile::Read(Application::AssetsPath() + "/settings/layers.json");
    if (settings.Missing()) return;
    const std::optional<std::vector<std::string>> read = settings.Texts("/layers");
    if (!read) {
        Log::Error(settings.Error());
        return;
    }
    for (std::size_t i = 0; i < read->size() && i < names.size(); ++i) names[i] = (*read)[i];
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    EnsureLoaded();
    // Unnamed slots hold empty strings; without this an empty name would match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < count; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    EnsureLoaded();
    static const std::string none;
    return layer >= 0 && layer < count ? names[static_cast<std::size_t>(layer)] : none;
}

unsigned Layers::GetMask(std::initializer_list<std::string_view> layerNames) {
    unsigned mask = 0;
    // Unknown names add no bit. With the built-in table, "Water" and "UI" give 16 | 32 = 48.
    for (auto n : layerNames)
        if (const int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

void Layers::Reset() { loaded = false; }

}  // namespace dh
