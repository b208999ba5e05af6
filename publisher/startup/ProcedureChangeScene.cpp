/*
 * Resets sound and time scale, then either hands over to ProcedureFreeGame or requests a scene
 * from the table. OnEnter keeps the requested name, and OnUpdate polls until the active scene
 * carries it. An empty name means no load is pending, and OnUpdate then does nothing.
 */
#include "publisher/startup/ProcedureChangeScene.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/framework/DataTableManager.h"
#include "publisher/shell/BuildInfo.h"
#include "publisher/startup/PreloadRows.h"
#include "publisher/startup/ProcedureFreeGame.h"
#include "publisher/startup/ProcedureMain.h"
#include "publisher/startup/ProcedureMenu.h"
#include "publisher/startup/ProcedurePreload.h"

namespace KorvelGame {

void ProcedureChangeScene::OnEnter(dh::ProcedureManager& machine) {
    StartupProcedure::OnEnter(machine);
    // A name left from an earlier entry could match the active scene and let OnUpdate move on
    // after a failed lookup.
    sceneName.clear();
    for (dh::AudioSource* source : dh::FindObjectsOfType<dh::AudioSource>(true)) source->Stop();
    dh::Time::timeScale = 1.0f;
    const BuildInfo* build = GameEntry::Build();
    if (!build || !build->IsBaseGame) {
        ChangeTo<ProcedureFreeGame>();
        return;
    }
    // ProcedurePreload stores this id before it changes to this procedure; if it is absent, the
    // lookup runs with 0.
    sceneId = machine.GetData<int>(ProcedurePreload::NextSceneId).value_or(0);
    const dh::DataTable<DRScene>* scenes = GameEntry::DataTable().GetDataTable<DRScene>();
    const DRScene* row = scenes ? scenes->GetDataRow(sceneId) : nullptr;
    if (!row) {
        dh::Log::Error("ProcedureChangeScene: 场景表没有场景 " + std::to_string(sceneId));
        return;
    }
    sceneName = row->AssetName;
    dh::World::Current().RequestSceneLoad(sceneName);
}

void ProcedureChangeScene::OnUpdate(dh::ProcedureManager&, float, float) {
    if (sceneName.empty() || dh::World::Current().ActiveScene().Name() != sceneName) return;
    if (sceneId == MenuSceneId) ChangeTo<ProcedureMenu>();
    else ChangeTo<ProcedureMain>();
}

}  // namespace KorvelGame
