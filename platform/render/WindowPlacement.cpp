/*
 * Loads and saves the window's position, size and fullscreen flag as a small JSON object. Read
 * takes a file whole or not at all: a missing one gives none, and one bad field discards the rest
 * with a warning, so callers do not see a half-filled placement.
 */
#include "platform/render/WindowPlacement.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"

namespace dh {

std::optional<WindowPlacement> WindowPlacement::Read(const std::string& file) {
    JsonFile json = JsonFile::Read(file);
    if (json.Missing()) return std::nullopt;
    WindowPlacement p;
    const auto whole = [&](const char* pointer, int lo, int hi, int& out) {
        const auto v = json.Number(pointer);
        if (!v) return false;
        // Checked before the cast, as converting a float beyond int's range is undefined; a width
        // of 800.5 fails as not whole, 200 as below 320.
        if (*v != std::floor(*v) || *v < static_cast<float>(lo) || *v > static_cast<float>(hi)) {
            json.Fail(pointer, "out of range");
            return false;
        }
        out = static_cast<int>(*v);
        return true;
    };
    constexpr int farAway = 1 << 16;
    const auto full = json.Flag("/fullscreen");
    if (!whole("/x", -farAway, farAway, p.x) || !whole("/y", -farAway, farAway, p.y) ||
        !whole("/width", minSide, maxSide, p.width) || !whole("/height", minSide, maxSide, p.height) || !full) {
        Log::Warning("The window opens centred, its placement unread: " + json.Error());
        return std::nullopt;
    }
    p.fullscreen = *full;
    return p;
}

bool WindowPlacement::Write(const std::string& file) const {
    std::ofstream out(file, std::ios::trunc);
    out << nlohmann::json{{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"fullscreen", fullscreen}}.dump()
        << "\n";
    if (!out) Log::Warning("cannot write the window placement to " + file);
    return static_cast<bool>(out);
}

}  // namespace dh
