#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dh {
class BuiltinResources;
class ConfigStore;
class DataTableManager;
class EventPool;
class ProcedureManager;
class SettingsStore;
class UIFormManager;
class WebRequestService;
}  // namespace dh

namespace KorvelGame {

class BuiltinDataComponent;
struct BuildInfo;
struct MiniGameInfo;

// The component of the root object "App Kernel" and the registry of what lives there:
// the framework's services and the publisher components.
class GameEntry : public dh::Behaviour {
public:
    static dh::BuiltinResources& Resource();
    static dh::ConfigStore& Config();
    static dh::DataTableManager& DataTable();
    static dh::EventPool& Event();
    static dh::ProcedureManager& Procedure();
    static dh::SettingsStore& Setting();
    static dh::UIFormManager& UI();
    static dh::WebRequestService& WebRequest();

    // Null until the root has become active, or when the root lacks it.
    static BuiltinDataComponent* BuiltinData();
    // The built-in records; null while the root or the record is missing.
    static BuildInfo* Build();
    static const MiniGameInfo* MiniGame();

protected:
    // Keeps the root across scene loads and makes it the global root.
    void Awake() override;
    // Looks up the components of the root.
    void OnEnable() override;

private:
    bool registered = false;
};

}  // namespace KorvelGame
