#pragma once

#include <string_view>

#include "platform/core/FieldTraits.h"
#include "platform/core/Layers.h"

namespace dh {

// A set of layers, bit i for layer i. In scene data a list of layer names
// (["Default", "Bodies"]) or a number.
struct LayerMask {
    unsigned value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(unsigned bits) : value(bits) {}  // NOLINT: masks convert both ways, as the engine's do
    constexpr operator unsigned() const { return value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u) != 0; }

    static LayerMask Of(std::initializer_list<std::string_view> names) { return LayerMask(Layers::GetMask(names)); }
};

template <>
struct FieldTraits<LayerMask> {
    static void Read(const nlohmann::json& j, LayerMask& out, LoadContext& ctx);
    static void Write(const LayerMask& m, nlohmann::json& out);
    static void Copy(const LayerMask& from, LayerMask& to, const CloneMap&) { to = from; }
};

}  // namespace dh
