#pragma once

namespace KorvelGame {

struct MiniGameInfo;

// The exchangeable worker behind the switch manager.
class ISwitchHelper {
public:
    virtual ~ISwitchHelper() = default;
    virtual bool SwitchEnable() const = 0;
    virtual bool Init(const MiniGameInfo& miniGameInfo) = 0;
};

}  // namespace KorvelGame
