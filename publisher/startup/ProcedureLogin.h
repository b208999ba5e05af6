#pragma once

#include "publisher/startup/StartupProcedure.h"

namespace KorvelGame {

// The host's login, or the remote switch fetch on a mini-game platform (which logs in after
// it); the chain goes on whatever the outcome, or after HostWaitSeconds without one.
class ProcedureLogin : public StartupProcedure {
public:
    bool UseNativeDialog() const override { return false; }
    static constexpr float HostWaitSeconds = 20.0f;

    void OnEnter(dh::ProcedureManager& owner) override;
    void OnUpdate(dh::ProcedureManager& owner, float elapseSeconds, float realElapseSeconds) override;

private:
    void Completed();

    float waited = 0.0f;
    bool done = false;
};

}  // namespace KorvelGame
