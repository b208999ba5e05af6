#pragma once

#include "publisher/startup/StartupProcedure.h"

namespace KorvelGame {

// The base game's play; nothing of its own.
class ProcedureMain : public StartupProcedure {
public:
    bool UseNativeDialog() const override { return false; }
};

}  // namespace KorvelGame
