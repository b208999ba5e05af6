/*
 * Serves as the static access point to the framework services and the publisher's built-in data.
 * Awake publishes the root object and starts the framework; OnEnable then looks up the data
 * component that the record getters read. The service getters simply forward to dh::Framework,
 * while the record getters depend on that lookup and give null before it.
 */
#include "publisher/shell/GameEntry.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/framework/Framework.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/KorvelGlobal.h"

namespace KorvelGame {

dh::Ref<BuiltinDataComponent> GameEntry::builtinData;

BuiltinDataComponent* GameEntry::BuiltinData() { return builtinData.Get(); }

BuildInfo* GameEntry::Build() {
    // Read through the reference on each call, so null comes back after ResetRegistry as well as
    // before OnEnable.
    BuiltinDataComponent* data = builtinData.Get();
    return data ? data->GetBuildInfo() : nullptr;
}

const MiniGameInfo* GameEntry::MiniGame() {
    const BuiltinDataComponent* data = builtinData.Get();
    return data ? data->GetMiniGameInfo() : nullptr;
}

dh::BuiltinResources& GameEntry::Resource() { return dh::Framework::Resource(); }
dh::ConfigStore& GameEntry::Config() { return dh::Framework::Config(); }
dh::DataTableManager& GameEntry::DataTable() { return dh::Framework::DataTable(); }
dh::EventPool& GameEntry::Event() { return dh::Framework::Event(); }
dh::ProcedureManager& GameEntry::Procedure() { return dh::Framework::Procedure(); }
dh::SettingsStore& GameEntry::Setting() { return dh::Framework::Setting(); }
dh::UIFormManager& GameEntry::UI() { return dh::Framework::UI(); }
dh::WebRequestService& GameEntry::WebRequest() { return dh::Framework::WebRequest(); }

void GameEntry::ResetRegistry() { builtinData.Reset(); }

void GameEntry::Awake() {
    dh::GameObject& root = GetGameObject();
    KorvelGlobal::SetRoot(&root);
    // Only an object without a parent is marked to survive scene loads; a nested one is left to
    // its parent.
    if (!root.Parent()) dh::DontDestroyOnLoad(root);
    dh::Framework::Start();
}

void GameEntry::OnEnable() {
    // Enabling the component again keeps the first lookup. The flag belongs to the instance, so a
    // new GameEntry looks up its own component.
    if (registered) return;
    registered = true;
    builtinData = GetComponent<BuiltinDataComponent>();
}

}  // namespace KorvelGame
