/*
 * Turns member pointers into the untyped entries that TypeInfo holds. TypeBuilder appends fields
 * and methods to a TypeInfo, while RecordFields gathers the fields of a plain record; both get
 * their field entries from MakeField, whose closures cast the owner back and hand over to
 * FieldTraits. For a reflected record, FieldTraits goes through RecordFields again, so nested
 * records are read, written and copied by recursion.
 */
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/TypeInfo.h"

namespace dh {

namespace detail {

// The closures cast straight from void*, which adjusts no base offset, so the address passed in
// must be that of an Owner and not of some other base of the object.
template <class Owner, class F>
FieldInfo MakeField(std::string name, F Owner::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.read = [member](void* owner, const nlohmann::json& j, LoadContext& ctx) {
        FieldTraits<F>::Read(j, static_cast<Owner*>(owner)->*member, ctx);
    };
    f.write = [member](const void* owner, nlohmann::json& out) {
        FieldTraits<F>::Write(static_cast<const Owner*>(owner)->*member, out);
    };
    f.copy = [member](const void* from, void* to, const CloneMap& map) {
        FieldTraits<F>::Copy(static_cast<const Owner*>(from)->*member, static_cast<Owner*>(to)->*member, map);
    };
    return f;
}

template <class A>
constexpr ArgKind ArgKindOf() {
    using D = std::decay_t<A>;
    // bool is an integral type as well, so it has to be tested before the Int case.
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return ArgKind::String;
    else return ArgKind::Object;
}

// Converts a call's argument to what the method takes; a missing or mismatched argument
// becomes the type's zero value, the way the engine passes a default.
template <class A>
std::decay_t<A> ConvertArg(const MethodArg& arg) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) return *b;
        if (auto* i = std::get_if<int>(&arg)) return *i != 0;
        return false;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&arg)) return static_cast<D>(*i);
        // A float is cut towards zero on its way to an integer or enum: 2.9 becomes 2 and -2.9
        // becomes -2.
        if (auto* f = std::get_if<float>(&arg)) return static_cast<D>(static_cast<int>(*f));
        return D{};
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto* f = std::get_if<float>(&arg)) return static_cast<D>(*f);
        if (auto* i = std::get_if<int>(&arg)) return static_cast<D>(*i);
        return D{};
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return *s;
        return {};
    } else {
        static_assert(std::is_pointer_v<D>, "object arguments are passed as pointers");
        // The cast is checked at run time, so an object of another type arrives as null and the
        // method must be ready for that.
        if (auto* o = std::get_if<Object*>(&arg)) return dynamic_cast<D>(*o);
        return nullptr;
    }
}

}  // namespace detail

// The range a number field must keep; a value read outside it refuses the file.
template <class F>
struct Within {
    F lo;
    F hi;
};

// Collects the fields (and, for components and assets, the methods) of type T.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    template <class Owner, class F>
    TypeBuilder& Field(std::string name, F Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T> || std::is_same_v<Owner, T>);
        // For an inherited member the compiler deduces Owner as the base that declares it.
        // Converting the pointer to a member of T makes the closures cast to T, the type whose
        // address TypeInfo::Cast supplies.
        info.fields.push_back(detail::MakeField<T, F>(std::move(name), static_cast<F T::*>(member)));
        return *this;
    }

    // A number field whose value must lie within `bounds`.
    template <class Owner, class F>
    TypeBuilder& Field(std::string name, F Owner::*member, Within<F> bounds) {
        // The plain overload appends the entry, so back() is the field just added. Only its reader
        // is replaced; write and copy do no range check.
        Field(std::move(name), member);
        FieldInfo& f = info.fields.back();
        // The old reader is moved into the capture before the new one is assigned over it. On a
        // read it stores the value first, and the check then looks at the member itself.
        f.read = [read = std::move(f.read), member, bounds](void* owner, const nlohmann::json& j, LoadContext& ctx) {
            read(owner, j, ctx);
            detail::CheckWithin(static_cast<T*>(owner)->*member, bounds.lo, bounds.hi, ctx);
        };
        return *this;
    }

    template <class Owner, class R>
    TypeBuilder& Method(std::string name, R (Owner::*method)()) {
        MethodInfo m{std::move(name), ArgKind::None, {}};
        // The method's return value is dropped, and an argument passed by the caller is ignored.
        m.call = [method](void* owner, const MethodArg&) { (static_cast<T*>(owner)->*method)(); };
        info.methods.push_back(std::move(m));
        return *this;
    }

    template <class Owner, class R, class A>
    TypeBuilder& Method(std::string name, R (Owner::*method)(A)) {
        // The argument kind is recorded from the signature, while the conversion happens at each
        // call, so a caller may pass an int where the method takes a float.
        MethodInfo m{std::move(name), detail::ArgKindOf<A>(), {}};
        m.call = [method](void* owner, const MethodArg& arg) {
            (static_cast<T*>(owner)->*method)(detail::ConvertArg<A>(arg));
        };
        info.methods.push_back(std::move(m));
        return *this;
    }

private:
    TypeInfo& info;
};

// The fields of a record type R, built once from R::Reflect.
template <class R>
class RecordFields {
public:
    template <class F>
    RecordFields& Field(std::string name, F R::*member) {
        fields.push_back(detail::MakeField<R, F>(std::move(name), member));
        return *this;
    }

    // The list is built on the first call and shared from then on; the language makes this
    // initialisation happen once even with several threads.
    static const RecordFields& Get() {
        static const RecordFields instance = [] {
            RecordFields built;
            R::Reflect(built);
            return built;
        }();
        return instance;
    }

    std::vector<FieldInfo> fields;
};

template <ReflectedRecord R>
void FieldTraits<R>::Read(const nlohmann::json& j, R& out, LoadContext& ctx) {
    const auto& fields = RecordFields<R>::Get().fields;
    // A copy, because the loop overwrites ctx.fieldName. Inside field "spawn" the key "delay" is
    // reported as "spawn.delay", and the outer name is put back at the end for whatever the caller
    // reads next.
    const std::string outer = ctx.fieldName;
    detail::ForEachMember(j, ctx, [&](const std::string& key, const nlohmann::json& value) {
        const FieldInfo* field = nullptr;
        for (const auto& f : fields)
            if (f.name == key) field = &f;
        // The lines below dereference field, so they depend on Fail not returning. Fields whose
        // key is not visited keep the value `out` came in with.
        if (!field) ctx.Fail("unknown field '" + key + "'");
        ctx.fieldName = outer + "." + key;
        field->read(&out, value, ctx);
    });
    ctx.fieldName = outer;
}

template <ReflectedRecord R>
void FieldTraits<R>::Write(const R& r, nlohmann::json& out) {
    detail::MakeObject(out);
    for (const auto& f : RecordFields<R>::Get().fields) f.write(&r, detail::Member(out, f.name));
}

template <ReflectedRecord R>
void FieldTraits<R>::Copy(const R& from, R& to, const CloneMap& map) {
    // Both records share one field list, and the map is handed down so that references inside
    // nested records are followed too.
    for (const auto& f : RecordFields<R>::Get().fields) f.copy(&from, &to, map);
}

}  // namespace dh
