#pragma once

#include "publisher/startup/LoadFlags.h"
#include "publisher/startup/StartupProcedure.h"

namespace KorvelGame {

// Loads the form and UI sound tables and the main font; on to the privacy consent once
// all three have loaded.
class ProcedurePreloadLaunchRes : public StartupProcedure {
public:
    bool UseNativeDialog() const override { return false; }
    static constexpr const char* MainFontName = "FontMain-CN";

    void OnEnter(dh::ProcedureManager& owner) override;
    void OnUpdate(dh::ProcedureManager& owner, float elapseSeconds, float realElapseSeconds) override;

private:
    LoadFlags flags;
};

}  // namespace KorvelGame
