#pragma once

#include "platform/core/Object.h"

namespace dh {

class ProcedureManager;

// One state of the procedure state machine. The manager owns its procedures and calls
// these hooks; a procedure moves the machine on with owner.ChangeProcedure<T>().
class Procedure : public Object {
public:
    virtual void OnInit(ProcedureManager&) {}
    virtual void OnEnter(ProcedureManager&) {}
    virtual void OnUpdate(ProcedureManager&, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(ProcedureManager&, bool /*isShutdown*/) {}
    virtual void OnDestroy(ProcedureManager&) {}
};

}  // namespace dh
