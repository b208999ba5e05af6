/*
 * Runs one rescue level up to its result. Each frame updates the crowd pressure, while CheckAlive
 * polls for an empty scene and the rescue callbacks count the saved and catch the first death. A
 * win, the player's death and a person's death all lead to LoadScene, the last two through
 * OnGameOver and its timer. LoadScene posts the result and requests the next scene, once per
 * level.
 */
#include "modes/GameSavingPeople.h"

#include <algorithm>
#include <cmath>

#include "characters/ZombieInHome.h"
#include "characters/ZombieTargets.h"
#include "modes/ManagerZombies.h"
#include "modes/SettingsStartGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "player/CameraGame.h"
#include "player/Player.h"
#include "screens/transitions/ScreenTitleLevel.h"

namespace dh {

namespace {

// The rescue level running now.
struct RescueLevel {
    // A plain pointer, so the level clears it itself on leaving and on destruction.
    GameSavingPeople* scene = nullptr;
};

}  // namespace

GameSavingPeople*& GameSavingPeople::Scene() { return WorldState<RescueLevel>().scene; }

void GameSavingPeople::Reflect(TypeBuilder<GameSavingPeople>& t) {
    t.Field("playerContainer", &GameSavingPeople::playerContainer)
        .Field("timeCrowd", &GameSavingPeople::timeCrowd)
        .Field("wallRoom", &GameSavingPeople::wallRoom)
        .Field("sceneComplete", &GameSavingPeople::sceneComplete)
        .Field("titleLevel", &GameSavingPeople::titleLevel)
        .Field("scoresCurrent", &GameSavingPeople::scoresCurrent)
        .Field("canvas", &GameSavingPeople::canvas)
        .Field("level", &GameSavingPeople::level)
        .Field("targetCameraSize", &GameSavingPeople::targetCameraSize)
        .Method("CheckAlive", &GameSavingPeople::CheckAlive)
        .Method("LoadScene", &GameSavingPeople::LoadScene);
}

void GameSavingPeople::Start() {
    Scene() = this;
    ZombieTargets::rescue = this;
    if (GameObject* container = playerContainer.Get()) GetTransform().SetParent(&container->GetTransform());
    pressure.timeCrowd = timeCrowd;
    pressure.wallRoom = wallRoom;
    // The starting x is read after the object has joined the player's container, because Update
    // measures from that same place.
    pressure.Take(GetGameObject().GetComponents<ManagerZombies>(), GetTransform().Position().x);
    gameCamera = FindObjectOfType<CameraGame>();
    InvokeRepeating("CheckAlive", firstCheck, checkPeriod);
    if (Player::OnStage()) {
        // The listener may outlive this level, so it holds a Ref and does nothing once the level
        // is gone.
        const Ref<GameSavingPeople> self(this);
        Player::ListenersDeath() = [self] {
            if (self) self->OnGameOver();
        };
    }
    if (ScreenTitleLevel* title = titleLevel.Get()) title->GetGameObject().SetActive(false);
    if (scoresCurrent) scoresCurrent->text = "0";
}

void GameSavingPeople::OnDestroy() {
    if (Scene() == this) Scene() = nullptr;
}

void GameSavingPeople::Update() {
    pressure.Update(GetTransform().Position().x);
    if (deadPerson && Time::timeScale != 0.0f) CloseUp();
    if (timerLoadScene == 0.0f || Time::timeScale == 0.0f) return;
    // Dividing by the scale gives real seconds: at scale 0.25 a 0.02 second frame has a deltaTime
    // of 0.005, and 0.005 / 0.25 is 0.02. A timer of zero means no ending is pending, and a pause
    // holds the countdown.
    timerLoadScene -= Time::deltaTime / Time::timeScale;
    if (timerLoadScene <= 0.0f) {
        timerLoadScene = 0.0f;
        LoadScene();
    }
}

// Over closeUpTime real seconds the view closes in on the body and the game slows down.
void GameSavingPeople::CloseUp() {
    timerCamera = std::max(0.0f, timerCamera - Time::unscaledDeltaTime);
    // t falls from 1 to 0, so the target comes first in each Lerp. With 0.75 seconds left t is
    // 0.5: a view of size 6 closing to 4.5 stands at 5.25, and a time scale that began at 1 is
    // 0.625. At 0 the view stays on the body.
    const float t = timerCamera / closeUpTime;
    CameraGame* control = gameCamera.Get();
    Camera* camera = control ? control->cameraScene.Get() : nullptr;
    if (camera) {
        const Vector3 body = deadPerson->Position();
        const Vector3 target{body.x, body.y, startCameraPosition.z};
        camera->GetTransform().SetPosition({Mathf::Lerp(target.x, startCameraPosition.x, t),
                                            Mathf::Lerp(target.y, startCameraPosition.y, t), startCameraPosition.z});
        camera->orthographicSize = Mathf::Lerp(targetCameraSize, startCameraSize, t);
        control->ClampPosition(*camera);
    }
    Time::timeScale = Mathf::Lerp(targetTimeScale, startTimeScale, t);
}

void GameSavingPeople::CheckAlive() {
    if (ManagerZombies::AliveSceneTotal() != 0) return;
    CancelInvoke("CheckAlive");
    won = true;
    const Ref<GameSavingPeople> self(this);
    if (ScreenTitleLevel* title = titleLevel.Get()) {
        title->GetGameObject().SetActive(true);
        title->ShowCompelete([self] {
            if (self) self->LoadScene();
        });
    } else {
        LoadScene();
    }
}

// A saved person leaves the scene, and the spawner that made it counts that removal; lowering
// the scene's count here as well would end the level with zombies still to come.
void GameSavingPeople::OnSavedPerson() {
    ++numAliveScores;
    if (scoresCurrent) scoresCurrent->text = std::to_string(numAliveScores);
}

void GameSavingPeople::OnDeathPeople(ZombieInHome& person) {
    // Only the first death starts the close-up; a later one would overwrite the starting view and
    // time scale with values the close-up has already changed.
    if (deadPerson) return;
    deadPerson = &person.GetTransform();
    CameraGame* control = gameCamera.Get();
    if (Camera* camera = control ? control->cameraScene.Get() : nullptr) {
        startCameraPosition = camera->GetTransform().Position();
        startCameraSize = camera->orthographicSize;
    }
    startTimeScale = Time::timeScale;
    if (GameObject* ui = canvas.Get()) ui->SetActive(false);
    OnGameOver();
}

void GameSavingPeople::OnGameOver() {
    if (CameraGame* control = gameCamera.Get()) control->SetEnabled(false);
    CancelInvoke("CheckAlive");
    timerLoadScene = endingTime;
    for (const Ref<ManagerZombies>& manager : pressure.managerZombies)
        if (manager) manager->SetEnabled(false);
}

void GameSavingPeople::LoadScene() {
    // The title's callback and the ending timer can both arrive here, for example when the player
    // dies while the win title is shown; the second call is dropped.
    if (leaving) return;
    leaving = true;
    if (startTimeScale != 0.0f) Time::timeScale = startTimeScale;
    const Player* stage = Player::OnStage().Get();
    // The player must still be on stage and alive here, although won was set earlier, since he can
    // die while the title is shown.
    if (won && !deadPerson && stage && !stage->IsDead()) SettingsStartGame::WinLevel(level);
    const int money = stage ? static_cast<int>(std::ceil(stage->moneyHits())) : 0;
    SettingsStartGame::ResultGame(ManagerZombies::Kills(), static_cast<float>(numAliveScores), money);
    SettingsStartGame::GameOver(false);
    Scene() = nullptr;
    World::Current().RequestSceneLoad(sceneComplete);
}

}  // namespace dh
