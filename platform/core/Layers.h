#pragma once

#include <string>
#include <string_view>

namespace dh {

// The 32 named layers of the project, read from assets/settings/layers.json
// ({"layers": ["Default", ...]}, index = layer) the first time they are asked for.
class Layers {
public:
    static constexpr int count = 32;

    static int NameToLayer(std::string_view name);     // -1 when no layer has that name
    static const std::string& LayerToName(int layer);  // empty for an unnamed layer
    static unsigned GetMask(std::initializer_list<std::string_view> names);
    static void Reset();
};

}  // namespace dh
