/*
 * Lets callers install a switch helper, start it with Init and then ask SwitchEnable for the
 * outcome.
 */
#pragma once

namespace KorvelGame {

class ISwitchHelper;
struct MiniGameInfo;

class ISwitchManager {
public:
    virtual ~ISwitchManager() = default;
    virtual bool SwitchEnable() const = 0;
    virtual void SetSwitchHelper(ISwitchHelper* helper) = 0;
    virtual bool Init(const MiniGameInfo& miniGameInfo) = 0;
};

}  // namespace KorvelGame
