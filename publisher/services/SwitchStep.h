#pragma once

namespace KorvelGame {

// Which request of the switch fetch is outstanding.
enum class SwitchStep {
    GameInfo = 0,
    RegionInfo = 1,
    SendUserInfo = 2,
};

}  // namespace KorvelGame
