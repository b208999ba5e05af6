#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "publisher/services/SwitchHelperBase.h"
#include "publisher/services/SwitchManager.h"
#include "publisher/shell/TextAsset.h"

namespace KorvelGame {

struct MiniGameInfo;

// The remote switches on the root object. On the Android host the host decides them;
// on a mini-game platform the worker fetches and evaluates the publisher's configuration.
class SwitchComponent : public dh::Behaviour {
public:
    static constexpr const char* HelperObjectName = "Switch Helper";

    dh::Ref<SwitchHelperBase> m_CustomSwitchHelper;
    std::string _helperTypeName = "KorvelGame.DefaultSwitchHelper";
    // Deployment setting: JSON {"KEY": "<15 UTF-16 code units>"}, the scramble key
    // shared with the switch service.
    dh::Ref<TextAsset> m_SwitchKeyTextAsset;

    static void Reflect(dh::TypeBuilder<SwitchComponent>& t);

    bool SwitchEnable() const;
    // Applies the scramble key and starts the fetch.
    bool Init(const MiniGameInfo& miniGameInfo);
    void SetDeviceIds(std::vector<std::string> ids) { m_DeviceIds = std::move(ids); }
    void CheckTestDevice(const std::string& deviceId);
    bool IsTestDevice() const { return _isTestDevice; }
    const std::vector<std::string>& DeviceIdses() const { return m_DeviceIds; }

    const SwitchManager& Manager() const { return _switchManager; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplySwitchKey() const;

    SwitchManager _switchManager;
    bool _useTestDevOnMiniGame = false;
    bool _isTestDevice = false;
    std::vector<std::string> m_DeviceIds;
};

}  // namespace KorvelGame
