#pragma once

#include <optional>
#include <string>
#include <vector>

namespace KorvelGame {

// Settings for mini-game platforms, read from the built-in mini-game info text (JSON
// with these property names as keys).
struct MiniGameInfo {
    std::string GameVersion;
    std::string GameId;
    std::string AppId;
    std::string UmaKey;
    std::string BannerId;
    std::string InterstitialId;
    std::vector<std::string> NativeId;
    std::string RewardId;
    std::vector<std::string> PushBoxId;
    std::vector<std::string> NativeBannerId;
    bool IsUseTestDev = false;
    std::string ShareId;
    std::vector<std::string> Areas;
    std::string DfSw;
    std::string ShareTitle;
    std::string ShareDesc;
    std::string ShareTexturePath;
    std::string SwUrlTestLocal;

    // Null with `error` set when the text is not a JSON object or a key has the wrong type.
    static std::optional<MiniGameInfo> Parse(const std::string& text, std::string& error);
};

}  // namespace KorvelGame
