/*
 * Reads the answer envelope in two steps, an object test and then typed reads, and returns it only
 * when both succeed.
 */
#include "publisher/services/ServerRsp.h"

#include <nlohmann/json.hpp>

#include "publisher/shell/JsonKeyReader.h"

namespace KorvelGame {

std::optional<ServerRsp> ServerRsp::Parse(const std::string& text, std::string& error) {
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) {
        error = "the answer is not a JSON object";
        return std::nullopt;
    }
    ServerRsp rsp;
    JsonKeyReader keys(object);
    keys.Read("code", rsp.code);
    keys.Read("msg", rsp.msg);
    // Read as text: a nested object here is a wrong type and rejects the whole answer.
    keys.Read("data", rsp.data);
    if (!keys.Ok()) {
        error = "the answer's " + keys.Error();
        return std::nullopt;
    }
    return rsp;
}

}  // namespace KorvelGame
