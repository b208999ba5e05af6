#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonNumber.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace dh {

template <class R> class RecordFields;

// How a field of type F is read from scene data, written for debugging and copied when
// cloning. Specialise it for new field kinds; records with a static Reflect work as is.
template <class F, class Enable = void>
struct FieldTraits;

template <class F>
struct FieldTraits<F, std::enable_if_t<std::is_arithmetic_v<F> && !std::is_same_v<F, bool>>> {
    static void Read(const nlohmann::json& j, F& out, LoadContext& ctx) {
        if (!j.is_number()) ctx.Fail("expected a number");
        if constexpr (std::is_integral_v<F>) {
            if (!j.is_number_integer()) ctx.Fail("expected a whole number");
            if (!IsWholeNumberOf<F>(j)) ctx.Fail("number " + j.dump() + " out of range");
        } else if constexpr (std::is_same_v<F, float>) {
            if (!IsFloatNumber(j)) ctx.Fail("number " + j.dump() + " out of range");
        }
        out = j.get<F>();
    }
    static nlohmann::json Write(const F& v) { return v; }
    static void Copy(const F& from, F& to, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<bool> {
    static void Read(const nlohmann::json& j, bool& out, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false");
        out = j.get<bool>();
    }
    static nlohmann::json Write(const bool& v) { return v; }
    static void Copy(const bool& from, bool& to, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<std::string> {
    static void Read(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
        if (j.is_null()) { out.clear(); return; }
        if (!j.is_string()) ctx.Fail("expected a text");
        out = j.get<std::string>();
    }
    static nlohmann::json Write(const std::string& v) { return v; }
    static void Copy(const std::string& from, std::string& to, const CloneMap&) { to = from; }
};

// Enums are written as their number.
template <class F>
struct FieldTraits<F, std::enable_if_t<std::is_enum_v<F>>> {
    static void Read(const nlohmann::json& j, F& out, LoadContext& ctx) {
        if (!j.is_number_integer()) ctx.Fail("expected a whole number");
        if (!IsWholeNumberOf<int>(j)) ctx.Fail("number " + j.dump() + " out of range");
        out = static_cast<F>(j.get<int>());
    }
    static nlohmann::json Write(const F& v) { return static_cast<int>(v); }
    static void Copy(const F& from, F& to, const CloneMap&) { to = from; }
};

namespace detail {
inline float ReadFloat(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    if (!IsFloatNumber(j)) ctx.Fail("number " + j.dump() + " out of range");
    return j.get<float>();
}
}  // namespace detail

template <>
struct FieldTraits<Vector2> {
    static void Read(const nlohmann::json& j, Vector2& out, LoadContext& ctx) {
        if (!j.is_array() || j.size() != 2) ctx.Fail("expected [x, y]");
        out = {detail::ReadFloat(j[0], ctx), detail::ReadFloat(j[1], ctx)};
    }
    static nlohmann::json Write(const Vector2& v) { return {v.x, v.y}; }
    static void Copy(const Vector2& from, Vector2& to, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<Vector3> {
    static void Read(const nlohmann::json& j, Vector3& out, LoadContext& ctx) {
        if (!j.is_array() || j.size() < 2 || j.size() > 3) ctx.Fail("expected [x, y] or [x, y, z]");
        out = {detail::ReadFloat(j[0], ctx), detail::ReadFloat(j[1], ctx),
               j.size() == 3 ? detail::ReadFloat(j[2], ctx) : 0.0f};
    }
    static nlohmann::json Write(const Vector3& v) { return {v.x, v.y, v.z}; }
    static void Copy(const Vector3& from, Vector3& to, const CloneMap&) { to = from; }
};

// A colour is [r, g, b] or [r, g, b, a] with channels in [0, 1], or "#rrggbb[aa]".
template <>
struct FieldTraits<Color> {
    static void Read(const nlohmann::json& j, Color& out, LoadContext& ctx);
    static nlohmann::json Write(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static void Copy(const Color& from, Color& to, const CloneMap&) { to = from; }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list");
        out.clear();
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) FieldTraits<T>::Read(j[i], out[i], ctx);
    }
    static nlohmann::json Write(const std::vector<T>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) out.push_back(FieldTraits<T>::Write(e));
        return out;
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
        to.clear();
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) FieldTraits<T>::Copy(from[i], to[i], map);
    }
};

template <class T>
struct FieldTraits<std::map<std::string, T>> {
    static void Read(const nlohmann::json& j, std::map<std::string, T>& out, LoadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected a JSON object");
        out.clear();
        for (const auto& [k, v] : j.items()) FieldTraits<T>::Read(v, out[k], ctx);
    }
    static nlohmann::json Write(const std::map<std::string, T>& m) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [k, v] : m) out[k] = FieldTraits<T>::Write(v);
        return out;
    }
    static void Copy(const std::map<std::string, T>& from, std::map<std::string, T>& to, const CloneMap& map) {
        to.clear();
        for (const auto& [k, v] : from) FieldTraits<T>::Copy(v, to[k], map);
    }
};

namespace detail {
// Reads the text of a reference: "Root/Child" is an object of the same file, "@folder/name"
// a shared asset. Returns the object or fails; the component is looked up by the caller.
Object* ResolveReference(const std::string& text, LoadContext& ctx);
std::string ReferenceText(const Object* o);
std::string TypeName(const std::type_info& type);
}  // namespace detail

// A reference to an object, a component of an object (its first of type T), or an asset.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
        if (j.is_null()) { out.Reset(); return; }
        if (!j.is_string()) ctx.Fail("expected an object path or @asset name");
        out.Reset();
        Ref<T>* target = &out;
        const std::string text = j.get<std::string>();
        const std::string where = ctx.objectPath, field = ctx.fieldName;
        ctx.Defer([target, text, where, field, &ctx] {
            ctx.objectPath = where;
            ctx.fieldName = field;
            Object* o = detail::ResolveReference(text, ctx);
            T* typed = nullptr;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                if constexpr (std::is_same_v<T, GameObject>) typed = go;
                else typed = go->GetComponent<T>();
            } else {
                typed = dynamic_cast<T*>(o);
            }
            if (!typed) ctx.Fail("'" + text + "' has no " + detail::TypeName(typeid(T)));
            target->Reset(typed);
            ctx.fieldName.clear();
        });
    }
    static nlohmann::json Write(const Ref<T>& r) {
        const Object* o = r.GetObject();
        return o ? nlohmann::json(detail::ReferenceText(o)) : nlohmann::json();
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) {
        Object* o = map.Map(from.GetObject());
        if constexpr (std::is_base_of_v<Object, T>) to.Reset(static_cast<T*>(o));
        else to.Reset(dynamic_cast<T*>(o));
    }
};

// Records (plain value types with a static Reflect) are JSON objects of their fields.
template <class R>
concept ReflectedRecord = requires(RecordFields<R>& fields) { R::Reflect(fields); } && !std::is_base_of_v<Object, R>;

template <ReflectedRecord R>
struct FieldTraits<R> {
    static void Read(const nlohmann::json& j, R& out, LoadContext& ctx);
    static nlohmann::json Write(const R& r);
    static void Copy(const R& from, R& to, const CloneMap& map);
};

}  // namespace dh
