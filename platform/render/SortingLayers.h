#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dh {

// Sorting layer names from assets/settings/sorting_layers.json ({"layers": [names]}),
// drawn in list order; just "Default" without the file.
class SortingLayers {
public:
    static const std::vector<std::string>& Names();
    // Position in the drawing order; an unknown name sorts as "Default".
    static int IndexOf(std::string_view name);
    static void Reset();
};

}  // namespace dh
