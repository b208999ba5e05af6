#pragma once

#include "publisher/startup/StartupProcedure.h"

namespace KorvelGame {

// The resources are packaged with the application and need no preparing: on to the launch
// resources.
class ProcedureInitResources : public StartupProcedure {
public:
    bool UseNativeDialog() const override { return true; }
    void OnUpdate(dh::ProcedureManager& owner, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace KorvelGame
