/*
 * Answers whether the switches are on, choosing between the ad component, a test device match and
 * the switch manager. Awake gives the manager its helper, so it has to run before Init, which
 * stores the test setting, applies the key and starts the helper.
 */
#include "publisher/services/SwitchComponent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/PublisherComponent.h"
#include "publisher/services/ServiceHelper.h"
#include "publisher/services/XORUtil.h"
#include "publisher/shell/MiniGameInfo.h"

namespace KorvelGame {

void SwitchComponent::Reflect(dh::TypeBuilder<SwitchComponent>& t) {
    t.Field("m_CustomSwitchHelper", &SwitchComponent::m_CustomSwitchHelper)
        .Field("_helperTypeName", &SwitchComponent::_helperTypeName)
        .Field("m_SwitchKeyTextAsset", &SwitchComponent::m_SwitchKeyTextAsset);
}

void SwitchComponent::Awake() {
    SwitchHelperBase* helper = ServiceHelper::Create<SwitchHelperBase>(GetTransform(), m_CustomSwitchHelper.Get(),
                                                                       _helperTypeName, HelperObjectName);
    _switchManager.SetSwitchHelper(helper);
}

void SwitchComponent::OnDestroy() { _switchManager.Shutdown(); }

bool SwitchComponent::SwitchEnable() const {
    // Outside mini games the ad component decides alone, and neither the test device nor the
    // manager is asked.
    if (const AdComponent* ads = PublisherComponent<AdComponent>(this); ads && !ads->IsMiniGame())
        return ads->SwitchEnable();
    // Both flags are needed, so an earlier device match stops counting when a later Init turns
    // test devices off.
    if (_useTestDevOnMiniGame && _isTestDevice) return true;
    return _switchManager.SwitchEnable();
}

bool SwitchComponent::Init(const MiniGameInfo& miniGameInfo) {
    _useTestDevOnMiniGame = miniGameInfo.IsUseTestDev;
    ApplySwitchKey();
    return _switchManager.Init(miniGameInfo);
}

void SwitchComponent::CheckTestDevice(const std::string& deviceId) {
    // Init sets this flag, so a device id passed in before Init has turned it on is not looked up.
    if (!_useTestDevOnMiniGame) return;
    _isTestDevice = std::find(m_DeviceIds.begin(), m_DeviceIds.end(), deviceId) != m_DeviceIds.end();
}

// A missing or invalid key is only logged, and Init carries on to the manager.
void SwitchComponent::ApplySwitchKey() const {
    const TextAsset* asset = m_SwitchKeyTextAsset.Get();
    if (!asset) {
        dh::Log::Warning("SwitchComponent: 没有开关密钥设置");
        return;
    }
    const nlohmann::json settings = nlohmann::json::parse(asset->Text(), nullptr, false);
    auto key = settings.is_object() ? settings.find("KEY") : settings.end();
    // Preset for a missing or non-text "KEY". SetKey runs last, once the tests before it have
    // shown that key can be read.
    std::string error = "the setting needs the text \"KEY\"";
    if (!settings.is_object() || key == settings.end() || !key->is_string() ||
        !XORUtil::SetKey(key->get<std::string>(), error))
        dh::Log::Error("SwitchComponent: 开关密钥设置无效: " + error);
}

}  // namespace KorvelGame
