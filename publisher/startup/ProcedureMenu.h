#pragma once

#include "publisher/startup/StartupProcedure.h"

namespace KorvelGame {

// The base game's menu: starts the heartbeat.
class ProcedureMenu : public StartupProcedure {
public:
    bool UseNativeDialog() const override { return false; }
    void OnEnter(dh::ProcedureManager& owner) override;
};

}  // namespace KorvelGame
