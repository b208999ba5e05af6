/*
 * Routes a dialog request to one of two outcomes, chosen by the procedure running at that moment
 * rather than by the caller.
 */
#include "publisher/shell/ProcedureBase.h"

#include "platform/framework/Framework.h"
#include "platform/framework/ProcedureManager.h"
#include "publisher/shell/UIExtension.h"

namespace KorvelGame {

void ProcedureBase::OpenDialog(const DialogParams& params) {
    // With no current procedure, or one not derived from ProcedureBase, the cast gives null and
    // the form opens.
    const auto* current = dynamic_cast<const ProcedureBase*>(dh::Framework::Procedure().CurrentProcedure());
    if (current && current->UseNativeDialog()) {
        // The confirm action is optional; without one the request ends here with nothing done.
        if (params.OnClickConfirm) params.OnClickConfirm(params.UserData);
        return;
    }
    UIExtension::OpenUIForm(UIFormId::DialogForm, params);
}

}  // namespace KorvelGame
