#pragma once

#include "publisher/forms/IFormProcedure.h"
#include "publisher/startup/StartupProcedure.h"

namespace KorvelGame {

// The publisher's logo on the splash form.
class ProcedureSplash : public StartupProcedure, public IFormProcedure {
public:
    bool UseNativeDialog() const override { return true; }
    void OnEnter(dh::ProcedureManager& owner) override;
    void EnterNext() override;
};

}  // namespace KorvelGame
