#pragma once

#include "platform/core/Ref.h"
#include "publisher/services/ISwitchManager.h"

namespace KorvelGame {

class SwitchHelperBase;

// Forwards to one switch worker; off while it has none.
class SwitchManager : public ISwitchManager {
public:
    static constexpr int Priority = 10;

    bool SwitchEnable() const override;
    // Null, and workers that are not switch helper components, are ignored.
    void SetSwitchHelper(ISwitchHelper* helper) override;
    // False without a worker.
    bool Init(const MiniGameInfo& miniGameInfo) override;
    void Shutdown();

    ISwitchHelper* SwitchHelper() const;

private:
    dh::Ref<SwitchHelperBase> _switchHelper;
};

}  // namespace KorvelGame
