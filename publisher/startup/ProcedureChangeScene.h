#pragma once

#include <string>

#include "publisher/startup/StartupProcedure.h"

namespace KorvelGame {

// Clears what the last scene left (sounds, time scale) and goes to the game: straight to
// the first game scene, or, for a base game, through the scene table.
class ProcedureChangeScene : public StartupProcedure {
public:
    bool UseNativeDialog() const override { return false; }
    static constexpr int MenuSceneId = 1;

    void OnEnter(dh::ProcedureManager& owner) override;
    void OnUpdate(dh::ProcedureManager& owner, float elapseSeconds, float realElapseSeconds) override;

private:
    std::string sceneName;
    int sceneId = 0;
};

}  // namespace KorvelGame
