#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/MethodArg.h"

namespace dh {

class CloneMap;
class LoadContext;
class Object;

// One registered field. The functions take the address of the object that declares
// the field (already cast from Object to the declaring type).
struct FieldInfo {
    std::string name;
    std::function<void(void* owner, const nlohmann::json& data, LoadContext& ctx)> read;
    std::function<void(const void* owner, nlohmann::json& out)> write;
    std::function<void(const void* from, void* to, const CloneMap& map)> copy;
};

// One method callable by name (timed calls, animation events, callback lists, messages).
struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(void* owner, const MethodArg& arg)> call;
};

// What the registry knows of a component, asset or record type.
class TypeInfo {
public:
    TypeInfo(std::string name, std::type_index type) : name(std::move(name)), type(type) {}

    const std::string& Name() const { return name; }
    std::type_index Type() const { return type; }
    const TypeInfo* Base() const { return base; }
    bool IsAbstract() const { return !create; }
    bool IsA(const TypeInfo& other) const;

    std::unique_ptr<Object> Create() const { return create ? create() : nullptr; }
    // False for a behaviour type that leaves FixedUpdate, Update and LateUpdate as
    // Behaviour has them (empty): the frame then passes its live objects by.
    bool HasFrameHooks() const { return frameHooks; }

    // Looked up through the base types as well; the pointer gives the declaring type.
    const FieldInfo* FindField(std::string_view field, const TypeInfo** declaring = nullptr) const;
    const MethodInfo* FindMethod(std::string_view method, const TypeInfo** declaring = nullptr) const;
    const std::vector<FieldInfo>& OwnFields() const { return fields; }
    const std::vector<MethodInfo>& OwnMethods() const { return methods; }

    // Address of the declaring type's part of `object`.
    void* Cast(Object* object) const { return cast(object); }
    const void* Cast(const Object* object) const { return cast(const_cast<Object*>(object)); }

    // Fills `object` from a data object, every key naming a field (keys in `reserved` skipped).
    void Read(Object& object, const nlohmann::json& data, LoadContext& ctx,
              std::initializer_list<std::string_view> reserved) const;
    // Copies every field, this type's and its bases', following references through `map`.
    void CopyFields(const Object& from, Object& to, const CloneMap& map) const;
    // Every field as JSON, for debugging.
    nlohmann::json Write(const Object& object) const;
    // Calls a method by name; false when the type has no such method.
    bool Call(Object& object, std::string_view method, const MethodArg& arg = {}) const;

private:
    template <class T>
    friend class TypeBuilder;
    friend class TypeRegistry;

    bool frameHooks = true;
    std::string name;
    std::type_index type;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Object>()> create;
    std::function<void*(Object*)> cast;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
};

}  // namespace dh
