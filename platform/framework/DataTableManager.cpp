/*
 * Looks up a row class by name and uses its registered parser to turn a JSON resource into a typed
 * table. The row class must be registered before the load that names it. Tables are stored by row
 * type, so two assets of one row class share a single slot.
 */
#include "platform/framework/DataTableManager.h"

#include "platform/framework/AssetLoadEventArgs.h"
#include "platform/framework/BuiltinResources.h"

namespace dh {

std::map<std::string, DataTableManager::RowType>& DataTableManager::RowTypes() {
    static std::map<std::string, RowType> types;
    return types;
}

void DataTableManager::LoadDataTable(const std::string& rowTypeName, const std::string& assetName, UserData userData) {
    auto rowType = RowTypes().find(rowTypeName);
    if (rowType == RowTypes().end()) {
        FireAssetLoadFailed(events, "Data table", assetName, "no row class " + rowTypeName, std::move(userData));
        return;
    }
    std::string error;
    std::optional<nlohmann::json> data = resources.ReadJson(assetName, error);
    std::unique_ptr<IDataTable> table;
    if (data) table = rowType->second.parse(rowTypeName, *data, resources.PathOf(assetName), error);
    if (!table) {
        FireAssetLoadFailed(events, "Data table", assetName, error, std::move(userData));
        return;
    }
    // Only a successful parse gets here, so a failed reload keeps the old table. Replacing
    // destroys it, and pointers to it or its rows become invalid.
    tables[rowType->second.type] = std::move(table);
    FireAssetLoaded(events, assetName, std::move(userData));
}

}  // namespace dh
