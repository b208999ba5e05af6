/*
 * Reads a layer mask from a number or a list of layer names and writes it back as names where it
 * can.
 */
#include "platform/physics/LayerMask.h"

#include <nlohmann/json.hpp>

namespace dh {

void FieldTraits<LayerMask>::Read(const nlohmann::json& j, LayerMask& out, LoadContext& ctx) {
    if (j.is_number_integer()) {
        // The conversion wraps, so -1 and 4294967295 both set all 32 bits.
        out.value = static_cast<unsigned>(j.get<long long>());
        return;
    }
    if (!j.is_array()) ctx.Fail("expected a list of layer names or a number");
    out.value = 0;
    for (const auto& name : j) {
        if (!name.is_string()) ctx.Fail("expected a layer name");
        const int layer = Layers::NameToLayer(name.get<std::string>());
        if (layer < 0) ctx.Fail("no layer named '" + name.get<std::string>() + "'");
        // Layer 3 adds 8; a repeated name changes nothing.
        out.value |= 1u << layer;
    }
}

void FieldTraits<LayerMask>::Write(const LayerMask& m, nlohmann::json& out) {
    nlohmann::json names = nlohmann::json::array();
    for (int layer = 0; layer < Layers::count; ++layer)
        if (m.Contains(layer)) {
            const std::string& name = Layers::LayerToName(layer);
            if (name.empty()) {  // an unnamed layer: only the number says it all
                // The names gathered so far are dropped, since a list without this layer would
                // read back as a smaller mask.
                out = m.value;
                return;
            }
            names.push_back(name);
        }
    out = std::move(names);
}

}  // namespace dh
