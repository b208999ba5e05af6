#pragma once

#include <optional>
#include <string>

namespace KorvelGame {

struct GameInfo;

// Where the region service places the user.
struct UserRegionInfo {
    std::string country;
    std::string province;
    std::string city;
    std::string area;
    std::string ip;

    // Reads the region service's answer through the configuration's key paths
    // ("data|region|city": one object key per element, from the top). Null with `error`
    // set when the answer is not a JSON object or a path names a missing key.
    static std::optional<UserRegionInfo> FromRegionAnswer(const std::string& text, const GameInfo& gameInfo,
                                                          std::string& error);

    // "country,province,city,area,ip".
    std::string ToString() const;
};

}  // namespace KorvelGame
