/*
 * Owns the type descriptions and indexes them by name and by C++ type. A type enters through Add,
 * and the Register template then completes it with its factory, cast, fields and methods. A base
 * has to come before the types built on it, as its description is looked up at that moment. A
 * separate list holds keyed functions that put module statics back.
 */
#include "platform/core/TypeRegistry.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace dh {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type, const TypeInfo* base, bool& isNew) {
    if (auto it = byType.find(type); it != byType.end()) {
        isNew = false;
        return *it->second;
    }
    isNew = true;
    // Each description is allocated on its own, so the pointers in both maps and in derived types
    // stay valid while the list grows.
    types.push_back(std::make_unique<TypeInfo>(name, type));
    TypeInfo* info = types.back().get();
    info->base = base;
    byName[name] = info;
    byType[type] = info;
    return *info;
}

// Own fields are enough, as a registered base had its fields checked in its turn. A clash is only
// logged and the field stays registered.
void TypeRegistry::CheckFieldNames(const TypeInfo& info) {
    for (const auto& field : info.OwnFields())
        if (field.name == "type" || field.name == "enabled")
            Log::Error("TypeRegistry: field '" + field.name + "' of " + info.Name() +
                       " cannot be set from scene data, where the name is taken");
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto it = byName.find(std::string(name));
    return it != byName.end() ? it->second : nullptr;
}

bool TypeRegistry::HasMethod(std::string_view method) const {
    for (const auto& type : types)
        if (type->FindMethod(method)) return true;
    return false;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    const auto it = byType.find(type);
    return it != byType.end() ? it->second : nullptr;
}

void TypeRegistry::ForEachType(const std::function<void(const TypeInfo&)>& visit) const {
    for (const auto& type : types) visit(*type);
}

void TypeRegistry::AddStaticReset(const std::string& key, std::function<void()> reset) {
    for (auto& [k, fn] : resets)
        if (k == key) {
            // Replaced in place, so the reset keeps its turn in the order ResetStatics follows.
            fn = std::move(reset);
            return;
        }
    resets.emplace_back(key, std::move(reset));
}

void TypeRegistry::ResetStatics() const {
    for (const auto& entry : resets) entry.second();
}

const TypeInfo* FindTypeInfo(const std::type_info& type) {
    return TypeRegistry::Instance().Find(std::type_index(type));
}

}  // namespace dh
