/*
 * Finds fields and methods by name along a type's chain of bases and applies them to live objects.
 * The stored functions expect the address of the type that declares them, so the lookups report
 * that type and its Cast converts the Object before a function runs. Reading is led by the keys of
 * the data, whereas copying and writing go through every field of the chain.
 */
#include "platform/core/TypeInfo.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/LoadContext.h"
#include "platform/core/Object.h"

namespace dh {

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

// Starts at this type, so a field declared again in a derived type hides the one of its base. When
// nothing is found, declaring is left untouched.
const FieldInfo* TypeInfo::FindField(std::string_view field, const TypeInfo** declaring) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == field) {
                if (declaring) *declaring = t;
                return &f;
            }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method, const TypeInfo** declaring) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& m : t->methods)
            if (m.name == method) {
                if (declaring) *declaring = t;
                return &m;
            }
    return nullptr;
}

void TypeInfo::Read(Object& object, const nlohmann::json& data, LoadContext& ctx,
                    std::initializer_list<std::string_view> reserved) const {
    if (!data.is_object()) ctx.Fail("a " + name + " must be a JSON object");
    // Fields the data does not mention are not touched, so the object's defaults stand.
    for (const auto& [key, value] : data.items()) {
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
        const TypeInfo* declaring = nullptr;
        const FieldInfo* field = FindField(key, &declaring);
        if (!field) ctx.Fail("unknown field '" + key + "' of " + name);
        // Set before the read, because a record field builds the paths of its own members on this
        // name.
        ctx.fieldName = key;
        field->read(declaring->Cast(&object), value, ctx);
        ctx.fieldName.clear();
    }
}

void TypeInfo::CopyFields(const Object& from, Object& to, const CloneMap& map) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields) f.copy(t->Cast(&from), t->Cast(&to), map);
}

nlohmann::json TypeInfo::Write(const Object& object) const {
    nlohmann::json out = nlohmann::json::object();
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields) f.write(t->Cast(&object), out[f.name]);
    return out;
}

bool TypeInfo::Call(Object& object, std::string_view method, const MethodArg& arg) const {
    const TypeInfo* declaring = nullptr;
    const MethodInfo* m = FindMethod(method, &declaring);
    if (!m) return false;
    m->call(declaring->Cast(&object), arg);
    return true;
}

}  // namespace dh
