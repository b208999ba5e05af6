#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class GameObject;
class InteractionArea;
class ManagerZombies;
class PlayerMove;

// The controller of a corridor room: keeps one of the prepared spawner groups, hides the
// exits and holds the player in aiming while its zombies live, then shows them and grows
// its own exit area. Leaving a clear room books one point; a death ends the run.
class ResultClearingRoom final : public Behaviour {
public:
    static constexpr const char* keySelectedManager = "selectedManagerRoom";
    static constexpr float deathDelay = 4.0f;

    std::string sceneGameOver;
    std::string testManager;
    std::vector<Ref<InteractionArea>> roomAreas;
    Ref<GameObject> selectedManager;
    std::vector<Ref<ManagerZombies>> managers;
    Ref<InteractionArea> area;
    Ref<PlayerMove> player;
    int idCurrent = 0;
    bool roomIsClear = false;
    float startRadius = 0.0f;
    float markTime = 0.0f;
    float pause = 4.0f;

    static void Reflect(TypeBuilder<ResultClearingRoom>& t);

    void SetActiveAreas(bool value);
    void OnDeathPlayer();
    void LoadSceneGameOver();
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool paused);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void KeepOneGroup();
    // The player's money from hits, rounded up, as last seen with him on stage: when the
    // scene is left he may be gone before the room is.
    int MoneyHits();

    int moneyHits = 0;
};

}  // namespace dh
