/*
 * Requests the config and four tables, reads the dictionary directly, and holds the chain until
 * all six are marked as loaded. Success events mark the requested assets, while OnEnter marks the
 * dictionary itself. OnUpdate polls the flags, and an asset that does not load keeps the chain
 * here.
 */
#include "publisher/startup/ProcedurePreload.h"

#include "platform/core/Log.h"
#include "platform/framework/AssetLoadEventArgs.h"
#include "platform/framework/BuiltinResources.h"
#include "platform/framework/ConfigStore.h"
#include "platform/framework/DataTableManager.h"
#include "platform/framework/Framework.h"
#include "platform/framework/Language.h"
#include "platform/framework/LocalizationManager.h"
#include "publisher/shell/AssetUtility.h"
#include "publisher/startup/ProcedureChangeScene.h"

namespace KorvelGame {

void ProcedurePreload::OnEnter(dh::ProcedureManager& machine) {
    StartupProcedure::OnEnter(machine);
    flags.Clear();
    Listen<dh::AssetLoadSuccessEventArgs>([this](const dh::AssetLoadSuccessEventArgs& e) {
        // Loads requested elsewhere raise the same event; the user data picks out those of this
        // procedure.
        if (dh::UserDataIs(e.userData, this)) flags.Loaded(e.assetName);
    });
    dh::Object* self = this;
    const std::string config = AssetUtility::GetConfigAsset("DefaultConfig");
    // Expected before the load is requested, because LoadFlags ignores names it does not know and
    // a success raised during the request would be dropped.
    flags.Expect(config);
    GameEntry::Config().LoadConfig(config, self);
    for (const char* table : {"Entity", "Music", "Scene", "Sound"}) {
        const std::string asset = AssetUtility::GetDataTableAsset(table);
        flags.Expect(asset);
        GameEntry::DataTable().LoadDataTable(AssetUtility::GetDataRowClass(table), asset, self);
    }
    // The dictionary is text for the localisation service; it is read here at once.
    const std::string dictionary = AssetUtility::GetDictionaryAsset(
        dh::LanguageName(dh::Framework::Localization().GetLanguage()), "Default");
    flags.Expect(dictionary);
    std::string error;
    // The flag is set only if the text is both read and parsed.
    if (std::optional<std::string> text = GameEntry::Resource().ReadText(dictionary, error);
        text && dh::Framework::Localization().ParseDictionary(*text))
        flags.Loaded(dictionary);
    else dh::Log::Warning("Dictionary " + dictionary + " cannot be loaded: " + error);
}

void ProcedurePreload::OnUpdate(dh::ProcedureManager& machine, float, float) {
    if (!flags.AllLoaded()) return;
    // Stored before the change, because ProcedureChangeScene reads it on entry.
    machine.SetData(NextSceneId, GameEntry::Config().GetInt("Scene.Menu"));
    ChangeTo<ProcedureChangeScene>();
}

}  // namespace KorvelGame
