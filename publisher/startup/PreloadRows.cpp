/*
 * Registers the members of each row struct under string names. The strings are separate from the
 * C++ identifiers, so renaming a member does not rename its field, and a new member stays
 * unregistered until it gets a Field call here.
 */
#include "publisher/startup/PreloadRows.h"

#include "platform/core/TypeBuilder.h"

namespace KorvelGame {

void DREntity::Reflect(dh::RecordFields<DREntity>& f) {
    f.Field("Id", &DREntity::Id).Field("AssetName", &DREntity::AssetName);
}

void DRMusic::Reflect(dh::RecordFields<DRMusic>& f) {
    f.Field("Id", &DRMusic::Id).Field("AssetName", &DRMusic::AssetName);
}

void DRScene::Reflect(dh::RecordFields<DRScene>& f) {
    f.Field("Id", &DRScene::Id)
        .Field("AssetName", &DRScene::AssetName)
        .Field("BackgroundMusicId", &DRScene::BackgroundMusicId);
}

void DRSound::Reflect(dh::RecordFields<DRSound>& f) {
    f.Field("Id", &DRSound::Id)
        .Field("AssetName", &DRSound::AssetName)
        .Field("Priority", &DRSound::Priority)
        .Field("Loop", &DRSound::Loop)
        .Field("Volume", &DRSound::Volume);
}

}  // namespace KorvelGame
