#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/DataError.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

// A loaded data table, whatever its row class.
class IDataTable {
public:
    virtual ~IDataTable() = default;
    virtual const std::string& Name() const = 0;
    virtual int Count() const = 0;
    virtual bool HasDataRow(int id) const = 0;
};

// A row class is a record with an integer `Id` and a static Reflect naming its fields
// as they are spelt in the table's JSON.
template <class R>
concept DataRowRecord = ReflectedRecord<R> && requires(const R& row) {
    { row.Id } -> std::convertible_to<int>;
};

// Rows by id, read from a JSON array of row objects. Every key of a row must name a
// field; a missing key leaves the field at its default. A row with an unknown key, a
// value of the wrong type or an id given before is reported and left out.
template <DataRowRecord R>
class DataTable : public IDataTable {
public:
    // Null with `error` set when the data is not an array.
    static std::unique_ptr<DataTable> Parse(std::string name, const nlohmann::json& data, const std::string& file,
                                            std::string& error) {
        auto table = std::unique_ptr<DataTable>(new DataTable(std::move(name)));
        try {
            LoadContext ctx(file);
            const std::size_t size = detail::ListSize(data, ctx, "expected an array of rows");
            for (std::size_t i = 0; i < size; ++i) {
                ctx.objectPath = "row " + std::to_string(i);
                ctx.fieldName.clear();
                // One broken row costs that row only.
                try {
                    R row{};
                    FieldTraits<R>::Read(detail::Element(data, i), row, ctx);
                    const int id = row.Id;
                    ctx.fieldName.clear();
                    if (!table->rows.emplace(id, std::move(row)).second)
                        ctx.Fail("id " + std::to_string(id) + " given twice");
                } catch (const DataError& e) {
                    Log::Error(std::string("Data table ") + e.what() + "; the row is skipped");
                }
            }
        } catch (const DataError& e) {
            error = e.what();
            return nullptr;
        }
        return table;
    }

    const std::string& Name() const override { return name; }
    int Count() const override { return static_cast<int>(rows.size()); }
    bool HasDataRow(int id) const override { return rows.count(id) > 0; }

    const R* GetDataRow(int id) const {
        auto found = rows.find(id);
        return found == rows.end() ? nullptr : &found->second;
    }
    // In id order.
    std::vector<const R*> GetAllDataRows() const {
        std::vector<const R*> all;
        for (const auto& [id, row] : rows) all.push_back(&row);
        return all;
    }

private:
    explicit DataTable(std::string n) : name(std::move(n)) {}
    std::string name;
    std::map<int, R> rows;
};

}  // namespace dh
