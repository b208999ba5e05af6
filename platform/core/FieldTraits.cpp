/*
 * Turns JSON values into typed fields and back. Each Read checks the JSON type first, then shape
 * or range, and reports a mismatch through ctx.Fail; the lines after such a call index or convert
 * without checking again, so they rely on Fail not returning. The detail helpers do the JSON work
 * for the header's templates, which see only forward declarations. References stay text at first
 * and become objects through ResolveReference once the deferred steps run.
 */
#include "platform/core/FieldTraits.h"

#include <cstdlib>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/AssetStore.h"
#include "platform/core/JsonNumber.h"
#include "platform/core/TypeRegistry.h"

namespace dh {

namespace detail {
namespace {

float ReadFloat(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    // Tested before the conversion, because turning a double beyond float's range, such as 1e39,
    // into a float is undefined.
    if (!IsFloatNumber(j)) ctx.Fail("number " + j.dump() + " out of range");
    return j.get<float>();
}

}  // namespace

std::size_t ListSize(const nlohmann::json& j, LoadContext& ctx, const char* expected) {
    if (!j.is_array()) ctx.Fail(expected);
    return j.size();
}

const nlohmann::json& Element(const nlohmann::json& list, std::size_t i) { return list[i]; }

void ForEachMember(const nlohmann::json& j, LoadContext& ctx,
                   const Delegate<void(const std::string& key, const nlohmann::json& value)>& visit) {
    if (!j.is_object()) ctx.Fail("expected a JSON object");
    for (const auto& [key, value] : j.items()) visit(key, value);
}

void MakeList(nlohmann::json& out) { out = nlohmann::json::array(); }

// The null is a placeholder that the caller overwrites through the returned reference. Use the
// reference before the next Append to the same list, which may move the elements.
nlohmann::json& Append(nlohmann::json& list) {
    list.push_back(nullptr);
    return list.back();
}

void MakeObject(nlohmann::json& out) { out = nlohmann::json::object(); }

// A missing key is added with a null value, so the caller gets a slot to write to either way.
nlohmann::json& Member(nlohmann::json& object, const std::string& key) { return object[key]; }

void MakeNull(nlohmann::json& out) { out = nullptr; }

int ReadWholeNumber(const nlohmann::json& j, LoadContext& ctx) {
    // The parser keeps 3.0 as a floating number, so it fails here although its value is whole.
    if (!j.is_number_integer()) ctx.Fail("expected a whole number");
    if (!IsWholeNumberOf<int>(j)) ctx.Fail("number " + j.dump() + " out of range");
    return j.get<int>();
}

void WriteInt(int v, nlohmann::json& out) { out = v; }

void CheckWithin(double value, double lo, double hi, LoadContext& ctx) {
    if (value >= lo && value <= hi) return;
    // A stream prints 0.5 as 0.5, where std::to_string would give 0.500000.
    std::ostringstream text;
    text << "number " << value << " outside [" << lo << ", " << hi << "]";
    ctx.Fail(text.str());
}

// Null yields no value and leaves the reference field empty; a string is passed on unresolved,
// because the object it names may not be loaded yet.
std::optional<std::string> ReadReferenceText(const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) return std::nullopt;
    if (!j.is_string()) ctx.Fail("expected an object path or @asset name");
    return j.get<std::string>();
}

void WriteText(const std::string& text, nlohmann::json& out) { out = text; }

}  // namespace detail

template <class F>
void FieldTraits<F, std::enable_if_t<std::is_arithmetic_v<F> && !std::is_same_v<F, bool>>>::Read(
    const nlohmann::json& j, F& out, LoadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    // Character types are integral too, so a char field is read from a number such as 65, not from
    // a text.
    if constexpr (std::is_integral_v<F>) {
        if (!j.is_number_integer()) ctx.Fail("expected a whole number");
        if (!IsWholeNumberOf<F>(j)) ctx.Fail("number " + j.dump() + " out of range");
    } else if constexpr (std::is_same_v<F, float>) {
        // The library holds floating numbers as double, so a double field needs no such test.
        if (!IsFloatNumber(j)) ctx.Fail("number " + j.dump() + " out of range");
    }
    out = j.get<F>();
}

template <class F>
void FieldTraits<F, std::enable_if_t<std::is_arithmetic_v<F> && !std::is_same_v<F, bool>>>::Write(const F& v,
                                                                                                  nlohmann::json& out) {
    out = v;
}

// Read and Write are defined only in this file, so an arithmetic field type needs its line here;
// without it the field would compile but not link.
template struct FieldTraits<char>;
template struct FieldTraits<signed char>;
template struct FieldTraits<unsigned char>;
template struct FieldTraits<short>;
template struct FieldTraits<unsigned short>;
template struct FieldTraits<int>;
template struct FieldTraits<unsigned>;
template struct FieldTraits<long>;
template struct FieldTraits<unsigned long>;
template struct FieldTraits<long long>;
template struct FieldTraits<unsigned long long>;
template struct FieldTraits<float>;
template struct FieldTraits<double>;

void FieldTraits<bool>::Read(const nlohmann::json& j, bool& out, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false");
    out = j.get<bool>();
}

void FieldTraits<bool>::Write(const bool& v, nlohmann::json& out) { out = v; }

void FieldTraits<std::string>::Read(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
    // Null counts as empty text, while numbers, bools, vectors and colours refuse it.
    if (j.is_null()) {
        out.clear();
        return;
    }
    if (!j.is_string()) ctx.Fail("expected a text");
    out = j.get<std::string>();
}

void FieldTraits<Vector2>::Read(const nlohmann::json& j, Vector2& out, LoadContext& ctx) {
    if (!j.is_array() || j.size() != 2) ctx.Fail("expected [x, y]");
    out = {detail::ReadFloat(j[0], ctx), detail::ReadFloat(j[1], ctx)};
}

// The braces build a JSON array; the library makes an object only when every element is itself a
// pair starting with a string.
void FieldTraits<Vector2>::Write(const Vector2& v, nlohmann::json& out) { out = {v.x, v.y}; }

void FieldTraits<Vector3>::Read(const nlohmann::json& j, Vector3& out, LoadContext& ctx) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) ctx.Fail("expected [x, y] or [x, y, z]");
    // With two elements z becomes 0 and does not keep the field's former value.
    out = {detail::ReadFloat(j[0], ctx), detail::ReadFloat(j[1], ctx),
           j.size() == 3 ? detail::ReadFloat(j[2], ctx) : 0.0f};
}

void FieldTraits<Vector3>::Write(const Vector3& v, nlohmann::json& out) { out = {v.x, v.y, v.z}; }

void FieldTraits<Color>::Write(const Color& c, nlohmann::json& out) { out = {c.r, c.g, c.b, c.a}; }

void FieldTraits<Color>::Read(const nlohmann::json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string text = j.get<std::string>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
            ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        // Turns the two hex digits at `at` into a channel: "80" is 128, and 128 / 255 is about
        // 0.502.
        auto channel = [&](std::size_t at) {
            char* end = nullptr;
            const std::string part = text.substr(at, 2);
            const long v = std::strtol(part.c_str(), &end, 16);
            // strtol stops at the first character that is no hex digit: for "4g" `end` is one past
            // the start, not two, so the colour is refused.
            if (end != part.c_str() + 2) ctx.Fail("bad colour '" + text + "'");
            return static_cast<float>(v) / 255.0f;
        };
        // "#ff8000" gives 1, about 0.502 and 0 from offsets 1, 3 and 5. Only the nine-character
        // form has digits at 7; the shorter one is opaque.
        out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) ctx.Fail("expected [r, g, b] or [r, g, b, a]");
    out = {detail::ReadFloat(j[0], ctx), detail::ReadFloat(j[1], ctx), detail::ReadFloat(j[2], ctx),
           j.size() == 4 ? detail::ReadFloat(j[3], ctx) : 1.0f};
}

namespace detail {

Object* ResolveReference(const std::string& text, LoadContext& ctx) {
    // The '@' only selects the asset branch and is cut off: "@ui/font" loads "ui/font".
    if (!text.empty() && text[0] == '@') return ctx.LoadAsset(std::string_view(text).substr(1));
    GameObject* o = ctx.FindByPath(text);
    if (!o) ctx.Fail("no object '" + text + "'");
    return o;
}

// A component is written as its object's path, since reading finds it again by the reference's
// type. Which of several components of that type it was is therefore lost.
std::string ReferenceText(const Object* o) {
    if (const std::string* asset = AssetStore::NameOf(o)) return "@" + *asset;
    if (const auto* go = dynamic_cast<const GameObject*>(o)) return go->Path();
    if (const auto* c = dynamic_cast<const Component*>(o)) return c->GetGameObject().Path();
    return "?";
}

std::string TypeName(const std::type_info& type) {
    // Used in messages; a type that was never registered falls back to the implementation's own
    // name, which may be mangled.
    if (const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(type))) return info->Name();
    return type.name();
}

}  // namespace detail
}  // namespace dh
