/*
 * Requests the build's first game scene and starts the heartbeat, all on entry. A missing build
 * record or an empty scene name is logged, and the heartbeat starts all the same. Nothing here
 * changes to a further procedure.
 */
#include "publisher/startup/ProcedureFreeGame.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "publisher/services/HeartbeatComponent.h"
#include "publisher/services/PublisherComponent.h"
#include "publisher/shell/BuildInfo.h"

namespace KorvelGame {

void ProcedureFreeGame::OnEnter(dh::ProcedureManager& machine) {
    StartupProcedure::OnEnter(machine);
    const BuildInfo* build = GameEntry::Build();
    if (!build || build->FirstGameSceneName.empty()) dh::Log::Error("ProcedureFreeGame: 没有第一个游戏场景");
    else dh::World::Current().RequestSceneLoad(build->FirstGameSceneName);
    if (HeartbeatComponent* heartbeat = PublisherComponent<HeartbeatComponent>()) heartbeat->StartHeartbeat();
}

}  // namespace KorvelGame
