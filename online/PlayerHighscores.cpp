/*
 * Turns the service's JSON text into a best list, all or nothing: one bad row rejects the whole
 * list. An empty "names" array is valid and gives an empty list.
 */
#include "online/PlayerHighscores.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace dh {
namespace {

// Reads as long long first so that the range can be tested before narrowing: 3000000000 is refused
// instead of wrapping. A number written as 5.0 is not an integer here.
std::optional<int> Int(const nlohmann::json& row, const char* key) {
    const auto found = row.find(key);
    if (found == row.end() || !found->is_number_integer()) return std::nullopt;
    const auto value = found->get<long long>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<PlayerHighscores> PlayerHighscores::Parse(const std::string& json) {
    // With exceptions off, bad JSON gives a discarded value, which fails the object test below.
    const nlohmann::json data = nlohmann::json::parse(json, nullptr, false);
    if (!data.is_object()) return std::nullopt;
    const auto names = data.find("names");
    if (names == data.end() || !names->is_array()) return std::nullopt;
    PlayerHighscores list;
    for (const nlohmann::json& row : *names) {
        if (!row.is_object()) return std::nullopt;
        const auto position = Int(row, "position");
        const auto scores = Int(row, "scores");
        const auto name = row.find("name");
        if (!position || !scores || name == row.end() || !name->is_string()) return std::nullopt;
        list.names.push_back({*position, name->get<std::string>(), *scores});
    }
    return list;
}

}  // namespace dh
