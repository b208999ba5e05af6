/*
 * Gives static access to the framework's services and to the built-in records of the root object.
 * Awake publishes the root and starts the framework; OnEnable stores the root's
 * BuiltinDataComponent in world state, where BuiltinData, Build and MiniGame find it. The service
 * getters forward to dh::Framework and hold nothing themselves.
 */
#include "publisher/shell/GameEntry.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/framework/Framework.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/KorvelGlobal.h"

namespace KorvelGame {

namespace {

// The application's built-in records, found on its root.
struct EntryData {
    dh::Ref<BuiltinDataComponent> builtinData;
};

dh::Ref<BuiltinDataComponent>& Data() { return dh::WorldState<EntryData>().builtinData; }

}  // namespace

BuiltinDataComponent* GameEntry::BuiltinData() { return Data().Get(); }

// The pointer leads into the component's own record, so it must not be kept longer than that
// component.
BuildInfo* GameEntry::Build() {
    BuiltinDataComponent* data = Data().Get();
    return data ? data->GetBuildInfo() : nullptr;
}

const MiniGameInfo* GameEntry::MiniGame() {
    const BuiltinDataComponent* data = Data().Get();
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

void GameEntry::Awake() {
    dh::GameObject& root = GetGameObject();
    KorvelGlobal::SetRoot(&root);
    if (!root.Parent()) dh::DontDestroyOnLoad(root);
    dh::Framework::Start();
}

void GameEntry::OnEnable() {
    // The lookup runs once: enabling the root again keeps the first result, even a null one.
    if (registered) return;
    registered = true;
    Data() = GetComponent<BuiltinDataComponent>();
}

}  // namespace KorvelGame
