/*
 * Starts the heartbeat on entering the menu, if that component exists, and changes to no other
 * procedure itself.
 */
#include "publisher/startup/ProcedureMenu.h"

#include "publisher/services/HeartbeatComponent.h"
#include "publisher/services/PublisherComponent.h"

namespace KorvelGame {

void ProcedureMenu::OnEnter(dh::ProcedureManager& machine) {
    StartupProcedure::OnEnter(machine);
    if (HeartbeatComponent* heartbeat = PublisherComponent<HeartbeatComponent>()) heartbeat->StartHeartbeat();
}

}  // namespace KorvelGame
