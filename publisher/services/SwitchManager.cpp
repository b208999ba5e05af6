/*
 * Passes switch queries and start-up to the one worker held in _switchHelper. SetSwitchHelper has
 * to succeed before Init or SwitchEnable can return true, and after Shutdown both return false
 * again.
 */
#include "publisher/services/SwitchManager.h"

#include "platform/core/Log.h"
#include "publisher/services/SwitchHelperBase.h"

namespace KorvelGame {

bool SwitchManager::SwitchEnable() const {
    const ISwitchHelper* helper = SwitchHelper();
    return helper && helper->SwitchEnable();
}

void SwitchManager::SetSwitchHelper(ISwitchHelper* helper) {
    if (!helper) return;
    // The reference holds components, so a bare ISwitchHelper cannot be kept. A rejected worker
    // leaves the earlier one in place.
    auto* component = dynamic_cast<SwitchHelperBase*>(helper);
    if (!component) {
        dh::Log::Warning("SwitchManager: 开关辅助器必须是 SwitchHelperBase 组件");
        return;
    }
    _switchHelper = component;
}

bool SwitchManager::Init(const MiniGameInfo& miniGameInfo) {
    ISwitchHelper* helper = SwitchHelper();
    return helper && helper->Init(miniGameInfo);
}

void SwitchManager::Shutdown() { _switchHelper.Reset(); }

ISwitchHelper* SwitchManager::SwitchHelper() const { return _switchHelper.Get(); }

}  // namespace KorvelGame
