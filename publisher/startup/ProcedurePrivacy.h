#pragma once

#include "publisher/forms/IFormProcedure.h"
#include "publisher/startup/StartupProcedure.h"

namespace KorvelGame {

// Privacy consent: remembered once given; asked with the privacy form on a mini-game
// platform; the Android host asks by itself.
class ProcedurePrivacy : public StartupProcedure, public IFormProcedure {
public:
    bool UseNativeDialog() const override { return true; }
    void OnEnter(dh::ProcedureManager& owner) override;
    void EnterNext() override;
};

}  // namespace KorvelGame
