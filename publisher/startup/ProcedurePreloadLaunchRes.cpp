/*
 * Requests two tables and reads the font record directly, then polls until all of them are marked
 * as loaded. The tables are marked by success events that carry this procedure as user data, the
 * font by OnEnter itself. If one of them fails, its flag stays false and the chain does not reach
 * the privacy step.
 */
#include "publisher/startup/ProcedurePreloadLaunchRes.h"

#include "platform/core/Log.h"
#include "platform/framework/AssetLoadEventArgs.h"
#include "platform/framework/BuiltinResources.h"
#include "platform/framework/DataTableManager.h"
#include "publisher/forms/UGuiForm.h"
#include "publisher/shell/AssetUtility.h"
#include "publisher/startup/ProcedurePrivacy.h"

namespace KorvelGame {

void ProcedurePreloadLaunchRes::OnEnter(dh::ProcedureManager& machine) {
    StartupProcedure::OnEnter(machine);
    flags.Clear();
    Listen<dh::AssetLoadSuccessEventArgs>([this](const dh::AssetLoadSuccessEventArgs& e) {
        if (dh::UserDataIs(e.userData, this)) flags.Loaded(e.assetName);
    });
    for (const char* table : {"UIForm", "UISound"}) {
        const std::string asset = AssetUtility::GetDataTableAsset(table);
        // Must come before the request, since a success for a name that is not yet expected is
        // ignored.
        flags.Expect(asset);
        GameEntry::DataTable().LoadDataTable(AssetUtility::GetDataRowClass(table), asset,
                                             static_cast<dh::Object*>(this));
    }
    // A font resource names the family the text service draws it with.
    const std::string font = std::string("Font.") + MainFontName;
    // This name is only a key among the flags, here "Font.FontMain-CN"; the file itself is found
    // through GetFontAsset.
    flags.Expect(font);
    std::string error;
    std::optional<nlohmann::json> data = GameEntry::Resource().ReadJson(AssetUtility::GetFontAsset(MainFontName),
                                                                        error);
    // The type is checked first because get<std::string>() throws on a value that is not a string.
    // A record such as {"family": 5} therefore ends in the warning.
    if (data && data->is_object() && data->contains("family") && (*data)["family"].is_string()) {
        flags.Loaded(font);
        UGuiForm::SetMainFont((*data)["family"].get<std::string>());
    } else {
        dh::Log::Warning(std::string("Font ") + MainFontName +
                         " cannot be loaded: " + (error.empty() ? "it names no family" : error));
    }
}

void ProcedurePreloadLaunchRes::OnUpdate(dh::ProcedureManager&, float, float) {
    if (flags.AllLoaded()) ChangeTo<ProcedurePrivacy>();
}

}  // namespace KorvelGame
