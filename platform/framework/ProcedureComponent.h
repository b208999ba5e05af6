#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// Put on the application's root object: creates the procedures named in the scene by
// their registered class names and starts the entrance one after the first frame, once
// every component of the root has started.
class ProcedureComponent : public Behaviour {
public:
    std::vector<std::string> availableProcedureTypeNames;
    std::string entranceProcedureTypeName;

    static void Reflect(TypeBuilder<ProcedureComponent>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    Routine StartAfterFirstFrame();
};

}  // namespace dh
