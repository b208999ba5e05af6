#pragma once

#include "platform/framework/Procedure.h"
#include "publisher/shell/DialogParams.h"

namespace KorvelGame {

// Base of the publisher's procedures.
class ProcedureBase : public dh::Procedure {
public:
    // True while the chain runs where the host draws its own dialogs: no dialog form is
    // shown then.
    virtual bool UseNativeDialog() const = 0;

    // The dialog opener: under a procedure that uses native dialogs the confirm action
    // runs at once with the dialog's user data; otherwise the dialog form opens with
    // the parameters as its user data.
    static void OpenDialog(const DialogParams& params);
};

}  // namespace KorvelGame
