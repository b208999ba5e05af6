/*
 * Opens the health form with this procedure as its user data; the chain then rests until EnterNext
 * is called.
 */
#include "publisher/startup/ProcedureHealth.h"

#include "publisher/shell/UIExtension.h"
#include "publisher/startup/ProcedurePreload.h"

namespace KorvelGame {

void ProcedureHealth::OnEnter(dh::ProcedureManager& machine) {
    StartupProcedure::OnEnter(machine);
    UIExtension::OpenUIForm(UIFormId::HealthForm, static_cast<dh::Object*>(this));
}

void ProcedureHealth::EnterNext() { ChangeTo<ProcedurePreload>(); }

}  // namespace KorvelGame
