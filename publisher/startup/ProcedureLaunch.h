#pragma once

#include "publisher/startup/StartupProcedure.h"

namespace KorvelGame {

// The entrance of the chain: reads the build records and applies the language, the sound
// settings and the dictionary; sets the heartbeat interval. Broken or missing records end
// the chain here with an error on screen.
class ProcedureLaunch : public StartupProcedure {
public:
    bool UseNativeDialog() const override { return false; }
    void OnEnter(dh::ProcedureManager& owner) override;
    void OnUpdate(dh::ProcedureManager& owner, float elapseSeconds, float realElapseSeconds) override;

    bool Failed() const { return failed; }

private:
    void Fail(const std::string& what);

    bool failed = false;
};

}  // namespace KorvelGame
