#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dh {

// One row of a best list, as the service sends it.
struct PlayerElement {
    int position = 0;
    std::string name;
    int scores = 0;
};

// A parsed best list.
struct PlayerHighscores {
    std::vector<PlayerElement> names;

    // The JSON object {"names": [{"position", "name", "scores"}, ...]}; nullopt when it is
    // not JSON or a row lacks a member or has one of another type.
    static std::optional<PlayerHighscores> Parse(const std::string& json);
};

}  // namespace dh
