#pragma once

#include <string>

#include "platform/core/TypeBuilderFwd.h"

namespace KorvelGame {

// A row of the "UIForm" data table: which asset a form id opens, and how.
struct DRUIForm {
    int Id = 0;
    std::string AssetName;
    std::string UIGroupName;
    bool AllowMultiInstance = false;
    bool PauseCoveredUIForm = false;

    static void Reflect(dh::RecordFields<DRUIForm>& f);
};

}  // namespace KorvelGame
