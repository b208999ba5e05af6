#pragma once

#include "publisher/startup/StartupProcedure.h"

namespace KorvelGame {

// The host's splash advertisement; the chain goes on when the host reports its end, or
// after HostWaitSeconds when it never does.
class ProcedureSplashAd : public StartupProcedure {
public:
    bool UseNativeDialog() const override { return false; }
    static constexpr float HostWaitSeconds = 10.0f;

    void OnEnter(dh::ProcedureManager& owner) override;
    void OnUpdate(dh::ProcedureManager& owner, float elapseSeconds, float realElapseSeconds) override;

private:
    void EnterNext();

    float waited = 0.0f;
};

}  // namespace KorvelGame
