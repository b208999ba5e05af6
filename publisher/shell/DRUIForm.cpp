/*
 * Ties the field names of a UI form row to its members; a renamed member can keep its field name
 * by leaving the text unchanged.
 */
#include "publisher/shell/DRUIForm.h"

#include "platform/core/TypeBuilder.h"

namespace KorvelGame {

void DRUIForm::Reflect(dh::RecordFields<DRUIForm>& f) {
    f.Field("Id", &DRUIForm::Id)
        .Field("AssetName", &DRUIForm::AssetName)
        .Field("UIGroupName", &DRUIForm::UIGroupName)
        .Field("AllowMultiInstance", &DRUIForm::AllowMultiInstance)
        .Field("PauseCoveredUIForm", &DRUIForm::PauseCoveredUIForm);
}

}  // namespace KorvelGame
