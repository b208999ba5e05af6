#pragma once

namespace KorvelGame {

// Kinds of advertisement in the host's advertisement loop.
enum class AdLoopType {
    All = 0,
    Native = 1,
    Interstitial = 2,
    Reward = 3,
};

}  // namespace KorvelGame
