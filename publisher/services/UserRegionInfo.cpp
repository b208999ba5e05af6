/*
 * Turns the region service's JSON into a UserRegionInfo, using key paths taken from the
 * configuration. FromRegionAnswer parses the text once and has ValueAt walk one path for each
 * field. The first path that fails ends the read, so a caller never gets a partly filled record.
 */
#include "publisher/services/UserRegionInfo.h"

#include <nlohmann/json.hpp>

#include "publisher/services/GameInfo.h"

namespace KorvelGame {

namespace {

// The value's text: a text as it is, null as nothing, anything else as JSON.
std::optional<std::string> ValueAt(const nlohmann::json& top, const std::string& path, std::string& error) {
    const nlohmann::json* node = &top;
    std::size_t from = 0;
    while (true) {
        // For "data|region|city" the bars are at 4 and 11, so the keys are "data", "region" and
        // "city". The last one finds no further bar and ends the loop. An empty path looks up the
        // empty key.
        const std::size_t bar = path.find('|', from);
        const std::string key = path.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        // A path can run into a text or number before its last key. That is reported like a
        // missing key, because only objects are searched.
        auto found = node->is_object() ? node->find(key) : node->end();
        if (!node->is_object() || found == node->end()) {
            error = "the region answer has no '" + path + "'";
            return std::nullopt;
        }
        node = &*found;
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    if (node->is_string()) return node->get<std::string>();
    if (node->is_null()) return std::string();
    // A number 42 becomes "42", and a nested object becomes its JSON text.
    return node->dump();
}

}  // namespace

std::optional<UserRegionInfo> UserRegionInfo::FromRegionAnswer(const std::string& text, const GameInfo& gameInfo,
                                                               std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which then fails the
    // object test below.
    const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (!answer.is_object()) {
        error = "the region answer is not a JSON object";
        return std::nullopt;
    }
    UserRegionInfo region;
    // Each pair joins a configured path to the field it fills.
    const std::pair<const std::string*, std::string*> reads[] = {{&gameInfo.l_country, &region.country},
                                                                 {&gameInfo.l_ip, &region.ip},
                                                                 {&gameInfo.l_pro, &region.province},
                                                                 {&gameInfo.l_city, &region.city},
                                                                 {&gameInfo.l_area, &region.area}};
    for (const auto& [path, field] : reads) {
        std::optional<std::string> value = ValueAt(answer, *path, error);
        if (!value) return std::nullopt;
        *field = std::move(*value);
    }
    return region;
}

std::string UserRegionInfo::ToString() const { return country + "," + province + "," + city + "," + area + "," + ip; }

}  // namespace KorvelGame
