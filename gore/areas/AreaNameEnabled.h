#pragma once

#include <string>

#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// Switches every damage area named `areaName` of a new zombie on or off.
struct AreaNameEnabled {
    std::string areaName;
    bool enabled = false;

    static void Reflect(RecordFields<AreaNameEnabled>& r);
};

}  // namespace dh
