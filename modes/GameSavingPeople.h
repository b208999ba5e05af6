#pragma once

#include <string>

#include "characters/IPeopleRescue.h"
#include "modes/CrowdPressure.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

namespace dh {

class CameraGame;
class GameObject;
class ScreenTitleLevel;
class Text;
class Transform;

// The rescue mode's level: a crowd as in the crowd mode, with living people walking past
// the player among the zombies. Each one who gets past scores; the first one who dies is
// shown close up in slow motion and ends the level. Every level ends the run.
class GameSavingPeople final : public Behaviour, public IPeopleRescue {
public:
    static constexpr float closeUpTime = 1.5f;
    static constexpr float endingTime = 3.0f;
    static constexpr float firstCheck = 10.0f;
    static constexpr float checkPeriod = 4.0f;
    static GameSavingPeople*& Scene();

    Ref<GameObject> playerContainer;
    float timeCrowd = 120.0f;
    float wallRoom = 10.0f;
    std::string sceneComplete;
    Ref<ScreenTitleLevel> titleLevel;
    Ref<Text> scoresCurrent;
    Ref<GameObject> canvas;
    // Index of this level among the mode's; winning it opens the next one.
    int level = 0;

    CrowdPressure pressure;
    float timerLoadScene = 0.0f;
    Ref<Transform> deadPerson;
    Ref<CameraGame> gameCamera;
    float timerCamera = closeUpTime;
    Vector3 startCameraPosition{};
    float startCameraSize = 0.0f;
    // The close-up's half height; the scene sets it below its own view's, or there is no close-up.
    float targetCameraSize = 4.5f;
    float startTimeScale = 1.0f;
    float targetTimeScale = 0.25f;
    int numAliveScores = 0;

    static void Reflect(TypeBuilder<GameSavingPeople>& t);

    void CheckAlive();
    void OnSavedPerson() override;
    void OnDeathPeople(ZombieInHome& person) override;
    void OnGameOver();
    void LoadScene();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CloseUp();
    bool won = false;
    bool leaving = false;
};

}  // namespace dh
