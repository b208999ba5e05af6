#pragma once

#include <string>

#include "platform/core/FieldTraits.h"

namespace dh {

// The name of a frame range in the curve clip of the `AnimatorCurve` on the object that
// holds the name, or under it. Data naming a range that clip lacks is refused at load.
struct ClipRangeName {
    std::string name;

    ClipRangeName() = default;
    ClipRangeName(std::string n) : name(std::move(n)) {}  // NOLINT: reads as a string
    ClipRangeName(const char* n) : name(n) {}             // NOLINT
    operator const std::string&() const { return name; }  // NOLINT
    bool empty() const { return name.empty(); }
    bool operator==(const std::string& other) const { return name == other; }
};

template <>
struct FieldTraits<ClipRangeName> {
    static void Read(const nlohmann::json& j, ClipRangeName& out, LoadContext& ctx);
    static void Write(const ClipRangeName& v, nlohmann::json& out) { FieldTraits<std::string>::Write(v.name, out); }
    static void Copy(const ClipRangeName& from, ClipRangeName& to, const CloneMap&) { to = from; }
};

}  // namespace dh
