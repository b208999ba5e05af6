#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/framework/DataTable.h"
#include "platform/framework/UserData.h"

namespace dh {

class BuiltinResources;
class EventPool;

// Data tables read from built-in JSON resources. A row class registers once under its
// class name; a table is loaded under that name and reported through the event pool
// (AssetLoadSuccessEventArgs / AssetLoadFailureEventArgs with the caller's user data).
class DataTableManager {
public:
    DataTableManager(EventPool& events, const BuiltinResources& resources) : events(events), resources(resources) {}

    template <DataRowRecord R>
    static void RegisterRowType(const std::string& rowTypeName) {
        RowTypes().insert_or_assign(
            rowTypeName, RowType{typeid(R), [](const std::string& name, const nlohmann::json& data,
                                               const std::string& file, std::string& error) {
                                     return std::unique_ptr<IDataTable>(DataTable<R>::Parse(name, data, file, error));
                                 }});
    }

    // Reads the resource now; the outcome arrives as an event in a later framework
    // update. A table loaded again replaces the old one.
    void LoadDataTable(const std::string& rowTypeName, const std::string& assetName, UserData userData = {});

    template <DataRowRecord R>
    const DataTable<R>* GetDataTable() const {
        auto found = tables.find(typeid(R));
        return found == tables.end() ? nullptr : static_cast<const DataTable<R>*>(found->second.get());
    }
    template <DataRowRecord R>
    bool HasDataTable() const {
        return tables.count(typeid(R)) > 0;
    }
    int Count() const { return static_cast<int>(tables.size()); }

private:
    using Parser = std::function<std::unique_ptr<IDataTable>(const std::string& name, const nlohmann::json& data,
                                                             const std::string& file, std::string& error)>;
    struct RowType {
        std::type_index type;
        Parser parse;
    };
    static std::map<std::string, RowType>& RowTypes();

    EventPool& events;
    const BuiltinResources& resources;
    std::map<std::type_index, std::unique_ptr<IDataTable>> tables;
};

}  // namespace dh
