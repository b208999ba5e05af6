/*
 * Runs a crowd level from its opening title to the request for the next scene. Start hands the
 * object's spawners to pressure, and Update keeps feeding it the object's x. The level ends by one
 * of two paths, a repeating check that finds no zombies alive or the player's death, and both lead
 * to LoadScene, which records the result.
 */
#include "modes/ZombiesCrowd.h"

#include <algorithm>
#include <cmath>

#include "modes/ManagerZombies.h"
#include "modes/SettingsStartGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "screens/transitions/ScreenTitleLevel.h"

namespace dh {

void ZombiesCrowd::Reflect(TypeBuilder<ZombiesCrowd>& t) {
    t.Field("playerContainer", &ZombiesCrowd::playerContainer)
        .Field("timeCrowd", &ZombiesCrowd::timeCrowd)
        .Field("wallRoom", &ZombiesCrowd::wallRoom)
        .Field("sceneComplete", &ZombiesCrowd::sceneComplete)
        .Field("titleLevel", &ZombiesCrowd::titleLevel)
        .Field("numZombies", &ZombiesCrowd::numZombies)
        .Field("level", &ZombiesCrowd::level)
        .Method("CheckAlive", &ZombiesCrowd::CheckAlive)
        .Method("OnDeathPlayer", &ZombiesCrowd::OnDeathPlayer)
        .Method("LoadScene", &ZombiesCrowd::LoadScene);
}

void ZombiesCrowd::Start() {
    if (GameObject* container = playerContainer.Get()) GetTransform().SetParent(&container->GetTransform());
    pressure.timeCrowd = timeCrowd;
    pressure.wallRoom = wallRoom;
    pressure.Take(GetGameObject().GetComponents<ManagerZombies>(), GetTransform().Position().x);
    // Checks fall at 10, 14, 18 seconds and so on, so a stage cleared at 11 is noticed at 14.
    InvokeRepeating("CheckAlive", firstCheck, checkPeriod);
    if (ScreenTitleLevel* title = titleLevel.Get()) title->ShowStart(level + 1);
    if (Player::OnStage()) {
        const Ref<ZombiesCrowd> self(this);
        Player::ListenersDeath() = [self] {
            if (self) self->OnDeathPlayer();
        };
    }
}

void ZombiesCrowd::Update() {
    pressure.Update(GetTransform().Position().x);
    zombiesLeft.Show(numZombies.Get());
}

void ZombiesCrowd::CheckAlive() {
    zombiesLeft.Show(numZombies.Get());
    if (ManagerZombies::AliveSceneTotal() != 0) return;
    CancelInvoke("CheckAlive");
    // Set before the title or LoadScene runs, because LoadScene reads it to decide whether the
    // level counts as won.
    won = true;
    const Ref<ZombiesCrowd> self(this);
    if (ScreenTitleLevel* title = titleLevel.Get())
        title->ShowCompelete([self] {
            if (self) self->LoadScene();
        });
    else LoadScene();
}

void ZombiesCrowd::OnDeathPlayer() {
    // Keeps a stage that empties during the delay from bringing up the complete title after a
    // death.
    CancelInvoke("CheckAlive");
    Invoke("LoadScene", resultDelay);
}

void ZombiesCrowd::LoadScene() {
    // The complete title calls back on every frame until the next scene is in.
    if (leaving) return;
    leaving = true;
    const Player* stage = Player::OnStage().Get();
    // A player who dies after the stage was cleared, while the title is still up, does not get the
    // win.
    if (won && stage && !stage->IsDead()) SettingsStartGame::WinLevel(level);
    // A fraction of money counts as a whole unit: 12.2 becomes 13.
    const int money = stage ? static_cast<int>(std::ceil(stage->moneyHits())) : 0;
    SettingsStartGame::ResultGame(ManagerZombies::Kills(), stage ? stage->scores() : 0.0f, money);
    SettingsStartGame::GameOver(false);
    World::Current().RequestSceneLoad(sceneComplete);
}

}  // namespace dh
