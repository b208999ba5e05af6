#pragma once

#include <string>

#include "platform/core/TypeBuilder.h"

namespace KorvelGame {

// A row of the "UIForm" data table: which asset a form id opens, and how.
struct DRUIForm {
    int Id = 0;
    std::string AssetName;
    std::string UIGroupName;
    bool AllowMultiInstance = false;
    bool PauseCoveredUIForm = false;

    static void Reflect(dh::RecordFields<DRUIForm>& f) {
        f.Field("Id", &DRUIForm::Id)
         .Field("AssetName", &DRUIForm::AssetName)
         .Field("UIGroupName", &DRUIForm::UIGroupName)
         .Field("AllowMultiInstance", &DRUIForm::AllowMultiInstance)
         .Field("PauseCoveredUIForm", &DRUIForm::PauseCoveredUIForm);
    }
};

}  // namespace KorvelGame
