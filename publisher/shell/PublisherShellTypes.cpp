/*
 * Tells the platform's registries about the shell's types, text asset loader and table rows, once
 * the platform's own audio, framework and host groups are registered.
 */
#include "publisher/shell/PublisherShellTypes.h"

#include "platform/audio/AudioTypes.h"
#include "platform/core/AssetStore.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/DataTableManager.h"
#include "platform/framework/FrameworkTypes.h"
#include "platform/framework/Procedure.h"
#include "platform/host/HostTypes.h"
#include "publisher/shell/AppMsgReceiver.h"
#include "publisher/shell/AssetUtility.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/DRUIForm.h"
#include "publisher/shell/DRUISound.h"
#include "publisher/shell/GameEntry.h"
#include "publisher/shell/ProcedureBase.h"
#include "publisher/shell/TextAsset.h"

namespace KorvelGame {

void RegisterPublisherShellTypes() {
    dh::RegisterAudioTypes();
    dh::RegisterFrameworkTypes();
    dh::RegisterHostTypes();
    dh::TypeRegistry& registry = dh::TypeRegistry::Instance();
    registry.Register<TextAsset, dh::DataAsset>("KorvelGame.TextAsset");
    // ProcedureBase is abstract, as UseNativeDialog is pure virtual, so this entry can only serve
    // as a base for concrete procedures.
    registry.Register<ProcedureBase, dh::Procedure>("KorvelGame.ProcedureBase");
    registry.Register<GameEntry, dh::Behaviour>("KorvelGame.GameEntry");
    registry.Register<BuiltinDataComponent, dh::Behaviour>("KorvelGame.BuiltinDataComponent");
    registry.Register<AppMsgReceiver, dh::Behaviour>("KorvelGame.AppMsgReceiver");
    // Folder is "publisher", so a reference such as "@publisher/NAME" is loaded through this
    // entry.
    dh::AssetStore::RegisterLoader(TextAsset::Folder, TextAsset::Load);
    // UIFormId values are the ids of these rows: DialogForm, for example, is the row with Id 1.
    dh::DataTableManager::RegisterRowType<DRUIForm>(AssetUtility::GetDataRowClass("UIForm"));
    dh::DataTableManager::RegisterRowType<DRUISound>(AssetUtility::GetDataRowClass("UISound"));
}

}  // namespace KorvelGame
