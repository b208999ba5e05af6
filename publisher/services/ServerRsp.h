#pragma once

#include <optional>
#include <string>

namespace KorvelGame {

// The answer envelope of the publisher's switch service.
struct ServerRsp {
    int code = 0;
    std::string msg;
    std::string data;

    // Null with `error` set when the text is not a JSON object or a key has the wrong type.
    static std::optional<ServerRsp> Parse(const std::string& text, std::string& error);
};

}  // namespace KorvelGame
