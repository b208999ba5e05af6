/*
 * Opens the logo form with this procedure as its user data and waits for EnterNext, which leads to
 * the health notice.
 */
#include "publisher/startup/ProcedureSplash.h"

#include "publisher/shell/UIExtension.h"
#include "publisher/startup/ProcedureHealth.h"

namespace KorvelGame {

void ProcedureSplash::OnEnter(dh::ProcedureManager& machine) {
    StartupProcedure::OnEnter(machine);
    UIExtension::OpenUIForm(UIFormId::SplashForm, static_cast<dh::Object*>(this));
}

void ProcedureSplash::EnterNext() { ChangeTo<ProcedureHealth>(); }

}  // namespace KorvelGame
