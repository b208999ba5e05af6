/*
 * A startup step that waits on a form; through IFormProcedure it can be told to go on without its
 * concrete type being known.
 */
#pragma once

#include "publisher/forms/IFormProcedure.h"
#include "publisher/startup/StartupProcedure.h"

namespace KorvelGame {

// The health notice form.
class ProcedureHealth : public StartupProcedure, public IFormProcedure {
public:
    bool UseNativeDialog() const override { return false; }
    void OnEnter(dh::ProcedureManager& owner) override;
    void EnterNext() override;
};

}  // namespace KorvelGame
