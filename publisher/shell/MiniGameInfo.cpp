/*
 * Turns the mini-game info text into a record in two stages: parse the JSON without exceptions,
 * then let JsonKeyReader fill the fields. Either stage can end in an error text and no record, so
 * a caller never receives a half-filled one.
 */
#include "publisher/shell/MiniGameInfo.h"

#include <nlohmann/json.hpp>

#include "publisher/shell/JsonKeyReader.h"

namespace KorvelGame {

std::optional<MiniGameInfo> MiniGameInfo::Parse(const std::string& text, std::string& error) {
    // With exceptions turned off, malformed text yields a discarded value. That is not an object,
    // so broken JSON and a valid array such as [1] end in the same error.
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (!data.is_object()) {
        error = "mini-game info is not a JSON object";
        return std::nullopt;
    }
    MiniGameInfo info;
    // The reader refers to data, which therefore has to stay alive until the last read.
    JsonKeyReader keys(data);
    keys.Read("GameVersion", info.GameVersion);
    keys.Read("GameId", info.GameId);
    keys.Read("AppId", info.AppId);
    keys.Read("UmaKey", info.UmaKey);
    keys.Read("BannerId", info.BannerId);
    keys.Read("InterstitialId", info.InterstitialId);
    keys.Read("NativeId", info.NativeId);
    keys.Read("RewardId", info.RewardId);
    keys.Read("PushBoxId", info.PushBoxId);
    keys.Read("NativeBannerId", info.NativeBannerId);
    keys.Read("IsUseTestDev", info.IsUseTestDev);
    keys.Read("ShareId", info.ShareId);
    keys.Read("Areas", info.Areas);
    keys.Read("DfSw", info.DfSw);
    keys.Read("ShareTitle", info.ShareTitle);
    keys.Read("ShareDesc", info.ShareDesc);
    keys.Read("ShareTexturePath", info.ShareTexturePath);
    keys.Read("SwUrlTestLocal", info.SwUrlTestLocal);
    // Checked once after all reads. For {"GameId": 5} the error becomes "mini-game info: key
    // 'GameId' should be a text"; absent keys are no error and keep their defaults.
    if (!keys.Ok()) {
        error = "mini-game info: " + keys.Error();
        return std::nullopt;
    }
    return info;
}

}  // namespace KorvelGame
