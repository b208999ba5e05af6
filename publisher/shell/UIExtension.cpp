/*
 * Turns a form id into a row of the form table, and the row into the asset path, group and flags
 * the UI manager works with. Both calls look the row up first, so the table has to be loaded
 * before either is used. Without a row nothing is opened and the query answers false.
 */
#include "publisher/shell/UIExtension.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/framework/DataTableManager.h"
#include "platform/framework/Framework.h"
#include "platform/framework/UIFormManager.h"
#include "publisher/shell/AssetUtility.h"
#include "publisher/shell/DRUIForm.h"

namespace KorvelGame {

namespace {

const DRUIForm* RowOf(UIFormId id) {
    const dh::DataTable<DRUIForm>* table = dh::Framework::DataTable().GetDataTable<DRUIForm>();
    const DRUIForm* row = table ? table->GetDataRow(static_cast<int>(id)) : nullptr;
    if (!row) dh::Log::Warning("Can not load UI form '" + std::to_string(static_cast<int>(id)) + "' from data table.");
    return row;
}

}  // namespace

std::optional<int> UIExtension::OpenUIForm(UIFormId id, dh::UserData userData) {
    const DRUIForm* row = RowOf(id);
    if (!row) return std::nullopt;
    return dh::Framework::UI().OpenUIForm(AssetUtility::GetUIFormAsset(row->AssetName), row->UIGroupName,
                                          row->AllowMultiInstance, row->PauseCoveredUIForm, std::move(userData));
}

bool UIExtension::HasUIForm(UIFormId id) {
    const DRUIForm* row = RowOf(id);
    if (!row) return false;
    const std::string asset = AssetUtility::GetUIFormAsset(row->AssetName);
    // A form that is still loading counts as present, so a caller that asks first does not request
    // it a second time.
    return dh::Framework::UI().HasUIForm(asset) || dh::Framework::UI().IsLoadingUIForm(asset);
}

}  // namespace KorvelGame
