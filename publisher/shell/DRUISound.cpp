/*
 * Ties the field names of a "UISound" row to its members, so renaming a name string here changes
 * which data the member takes.
 */
#include "publisher/shell/DRUISound.h"

#include "platform/core/TypeBuilder.h"

namespace KorvelGame {

void DRUISound::Reflect(dh::RecordFields<DRUISound>& f) {
    f.Field("Id", &DRUISound::Id)
        .Field("AssetName", &DRUISound::AssetName)
        .Field("Priority", &DRUISound::Priority)
        .Field("Volume", &DRUISound::Volume);
}

}  // namespace KorvelGame
