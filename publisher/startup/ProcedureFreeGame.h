#pragma once

#include "publisher/startup/StartupProcedure.h"

namespace KorvelGame {

// The last procedure: loads the first game scene over the launcher and starts the heartbeat.
class ProcedureFreeGame : public StartupProcedure {
public:
    bool UseNativeDialog() const override { return false; }
    void OnEnter(dh::ProcedureManager& owner) override;
};

}  // namespace KorvelGame
