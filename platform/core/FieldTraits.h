#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Color.h"
#include "platform/core/Delegate.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace dh {

template <class R>
class RecordFields;

// How a field of type F is read from scene data, written for debugging and copied when
// cloning. Specialise it for new field kinds; records with a static Reflect work as is.
// Only the JSON forward declarations are seen here: every touch of a JSON value goes
// through a function defined in a .cpp, so a type's reflection compiles without the
// JSON library.
template <class F, class Enable = void>
struct FieldTraits;

namespace detail {
// Number of elements of a list; fails with `expected` when `j` is no list.
std::size_t ListSize(const nlohmann::json& j, LoadContext& ctx, const char* expected);
const nlohmann::json& Element(const nlohmann::json& list, std::size_t i);
// Calls `visit` with every key and value of an object; fails when `j` is no object.
void ForEachMember(const nlohmann::json& j, LoadContext& ctx,
                   const Delegate<void(const std::string& key, const nlohmann::json& value)>& visit);
// Make `out` an empty list or object and add to it; the reference is the new slot.
void MakeList(nlohmann::json& out);
nlohmann::json& Append(nlohmann::json& list);
void MakeObject(nlohmann::json& out);
nlohmann::json& Member(nlohmann::json& object, const std::string& key);
void MakeNull(nlohmann::json& out);

int ReadWholeNumber(const nlohmann::json& j, LoadContext& ctx);
// Fails, naming the bounds, unless lo <= value <= hi (so NaN fails too).
void CheckWithin(double value, double lo, double hi, LoadContext& ctx);
void WriteInt(int v, nlohmann::json& out);

// The text of a reference, or nothing for null; fails on anything else.
std::optional<std::string> ReadReferenceText(const nlohmann::json& j, LoadContext& ctx);
void WriteText(const std::string& text, nlohmann::json& out);

// Reads the text of a reference: "Root/Child" is an object of the same file, "@folder/name"
// a shared asset. Returns the object or fails; the component is looked up by the caller.
Object* ResolveReference(const std::string& text, LoadContext& ctx);
std::string ReferenceText(const Object* o);
std::string TypeName(const std::type_info& type);
}  // namespace detail

// Numbers; defined for every arithmetic type in FieldTraits.cpp.
template <class F>
struct FieldTraits<F, std::enable_if_t<std::is_arithmetic_v<F> && !std::is_same_v<F, bool>>> {
    static void Read(const nlohmann::json& j, F& out, LoadContext& ctx);
    static void Write(const F& v, nlohmann::json& out);
    static void Copy(const F& from, F& to, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<bool> {
    static void Read(const nlohmann::json& j, bool& out, LoadContext& ctx);
    static void Write(const bool& v, nlohmann::json& out);
    static void Copy(const bool& from, bool& to, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<std::string> {
    static void Read(const nlohmann::json& j, std::string& out, LoadContext& ctx);
    static void Write(const std::string& v, nlohmann::json& out) { detail::WriteText(v, out); }
    static void Copy(const std::string& from, std::string& to, const CloneMap&) { to = from; }
};

// Enums are written as their number.
template <class F>
struct FieldTraits<F, std::enable_if_t<std::is_enum_v<F>>> {
    static void Read(const nlohmann::json& j, F& out, LoadContext& ctx) {
        out = static_cast<F>(detail::ReadWholeNumber(j, ctx));
    }
    static void Write(const F& v, nlohmann::json& out) { detail::WriteInt(static_cast<int>(v), out); }
    static void Copy(const F& from, F& to, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<Vector2> {
    static void Read(const nlohmann::json& j, Vector2& out, LoadContext& ctx);
    static void Write(const Vector2& v, nlohmann::json& out);
    static void Copy(const Vector2& from, Vector2& to, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<Vector3> {
    static void Read(const nlohmann::json& j, Vector3& out, LoadContext& ctx);
    static void Write(const Vector3& v, nlohmann::json& out);
    static void Copy(const Vector3& from, Vector3& to, const CloneMap&) { to = from; }
};

// A colour is [r, g, b] or [r, g, b, a] with channels in [0, 1], or "#rrggbb[aa]".
template <>
struct FieldTraits<Color> {
    static void Read(const nlohmann::json& j, Color& out, LoadContext& ctx);
    static void Write(const Color& c, nlohmann::json& out);
    static void Copy(const Color& from, Color& to, const CloneMap&) { to = from; }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
        const std::size_t size = detail::ListSize(j, ctx, "expected a list");
        out.clear();
        out.resize(size);
        for (std::size_t i = 0; i < size; ++i) FieldTraits<T>::Read(detail::Element(j, i), out[i], ctx);
    }
    static void Write(const std::vector<T>& v, nlohmann::json& out) {
        detail::MakeList(out);
        for (const auto& e : v) FieldTraits<T>::Write(e, detail::Append(out));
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
        out.clear();
        detail::ForEachMember(
            j, ctx, [&](const std::string& k, const nlohmann::json& v) { FieldTraits<T>::Read(v, out[k], ctx); });
    }
    static void Write(const std::map<std::string, T>& m, nlohmann::json& out) {
        detail::MakeObject(out);
        for (const auto& [k, v] : m) FieldTraits<T>::Write(v, detail::Member(out, k));
    }
    static void Copy(const std::map<std::string, T>& from, std::map<std::string, T>& to, const CloneMap& map) {
        to.clear();
        for (const auto& [k, v] : from) FieldTraits<T>::Copy(v, to[k], map);
    }
};

// A reference to an object, a component of an object (its first of type T), or an asset.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
        out.Reset();
        const std::optional<std::string> read = detail::ReadReferenceText(j, ctx);
        if (!read) return;
        Ref<T>* target = &out;
        const std::string text = *read;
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
    static void Write(const Ref<T>& r, nlohmann::json& out) {
        const Object* o = r.GetObject();
        if (o) detail::WriteText(detail::ReferenceText(o), out);
        else detail::MakeNull(out);
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) {
        Object* o = map.Map(from.GetObject());
        if constexpr (std::is_base_of_v<Object, T>) to.Reset(static_cast<T*>(o));
        else to.Reset(dynamic_cast<T*>(o));
    }
};

// Records (plain value types with a static Reflect) are JSON objects of their fields.
template <class R>
concept ReflectedRecord = requires(RecordFields<R>& fields) {
    R::Reflect(fields);
}
&&!std::is_base_of_v<Object, R>;

template <ReflectedRecord R>
struct FieldTraits<R> {
    static void Read(const nlohmann::json& j, R& out, LoadContext& ctx);
    static void Write(const R& r, nlohmann::json& out);
    static void Copy(const R& from, R& to, const CloneMap& map);
};

}  // namespace dh
