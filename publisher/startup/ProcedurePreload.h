#pragma once

#include "publisher/startup/LoadFlags.h"
#include "publisher/startup/StartupProcedure.h"

namespace KorvelGame {

// The standard preload: the default config, the entity, music, scene and sound tables and
// the default dictionary; then the scene change towards the config's menu scene.
class ProcedurePreload : public StartupProcedure {
public:
    bool UseNativeDialog() const override { return true; }
    static constexpr const char* NextSceneId = "NextSceneId";

    void OnEnter(dh::ProcedureManager& owner) override;
    void OnUpdate(dh::ProcedureManager& owner, float elapseSeconds, float realElapseSeconds) override;

private:
    LoadFlags flags;
};

}  // namespace KorvelGame
