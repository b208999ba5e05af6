#pragma once

#include <string>

#include "platform/core/TypeBuilderFwd.h"

namespace KorvelGame {

// A row of the "UISound" data table.
struct DRUISound {
    int Id = 0;
    std::string AssetName;
    int Priority = 0;
    float Volume = 1.0f;

    static void Reflect(dh::RecordFields<DRUISound>& f);
};

}  // namespace KorvelGame
