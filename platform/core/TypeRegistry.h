#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeInfo.h"

namespace dh {

// Every component and asset type the data files may name. Each class registers once,
// with a static `Reflect(TypeBuilder<T>&)` listing its fields and callable methods.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Registers T under `name` (its class name); Base, when given, must be registered
    // already and lends its fields and methods. Registering a type again is a no-op.
    template <class T, class Base = void>
    TypeInfo& Register(std::string name);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    // Whether any registered type can be called by name with `method`.
    bool HasMethod(std::string_view method) const;
    void ForEachType(const std::function<void(const TypeInfo&)>& visit) const;

    // Module statics are reset through these between tests.
    // A module adds its reset once under its own key; adding the key again replaces it.
    void AddStaticReset(const std::string& key, std::function<void()> reset);
    void ResetStatics() const;

private:
    // Scene data keeps "type" and "enabled" for itself; a field of that name could never
    // be read, which is reported at once.
    static void CheckFieldNames(const TypeInfo& info);
    TypeInfo& Add(std::string name, std::type_index type, const TypeInfo* base, bool& isNew);

    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::vector<std::pair<std::string, std::function<void()>>> resets;
};

template <class T, class Base>
TypeInfo& TypeRegistry::Register(std::string name) {
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>);
        base = Find(typeid(Base));
    }
    bool isNew = false;
    TypeInfo& info = Add(std::move(name), typeid(T), base, isNew);
    if (!isNew) return info;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
    info.cast = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    if constexpr (std::is_base_of_v<Behaviour, T>) info.frameHooks = Behaviour::HasFrameHooks<T>();
    TypeBuilder<T> builder(info);
    if constexpr (requires { T::Reflect(builder); }) T::Reflect(builder);
    CheckFieldNames(info);
    return info;
}

}  // namespace dh
