#pragma once

namespace KorvelGame {

// The platform a build runs on.
enum class GamePlatform {
    Android = 0,
    IOS = 1,
    HarmonyOS = 2,
    OppoMiniGame = 3,
    VivoMiniGame = 4,
    HwMiniGame = 5,
    ByteDanceMiniGame = 6,
    WeChatMiniGame = 7,
};

}  // namespace KorvelGame
