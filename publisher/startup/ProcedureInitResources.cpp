/*
 * Lasts until its first update, which changes straight to the launch resource step.
 */
#include "publisher/startup/ProcedureInitResources.h"

#include "publisher/startup/ProcedurePreloadLaunchRes.h"

namespace KorvelGame {

void ProcedureInitResources::OnUpdate(dh::ProcedureManager&, float, float) { ChangeTo<ProcedurePreloadLaunchRes>(); }

}  // namespace KorvelGame
