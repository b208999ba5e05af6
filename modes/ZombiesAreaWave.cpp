/*
 * Turns the player's walk to the right into waves of zombies. Awake notes the spawners' settings
 * and empties them; Update watches the player's x, and each wall he passes makes CrossWall refill
 * them at a higher share of those settings. The level ends at the finish with the stage clear, at
 * a held barricade or with the player's death, and these ways all lead to LoadScene, which books
 * the result and asks for the next scene.
 */
#include "modes/ZombiesAreaWave.h"

#include <algorithm>
#include <cmath>

#include "modes/ManagerZombies.h"
#include "modes/SettingsStartGame.h"
#include "modes/ZombieBarricade.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "screens/menus/GameResult.h"
#include "screens/transitions/ScreenTitleLevel.h"

namespace dh {

void ZombiesAreaWave::Reflect(TypeBuilder<ZombiesAreaWave>& t) {
    t.Field("player", &ZombiesAreaWave::player)
        .Field("numZombies", &ZombiesAreaWave::numZombies)
        .Field("walls", &ZombiesAreaWave::walls)
        .Field("scaleWalls", &ZombiesAreaWave::scaleWalls)
        .Field("finishWall", &ZombiesAreaWave::finishWall)
        .Field("waveTime", &ZombiesAreaWave::waveTime)
        .Field("sceneComplete", &ZombiesAreaWave::sceneComplete)
        .Field("titleLevel", &ZombiesAreaWave::titleLevel)
        .Field("level", &ZombiesAreaWave::level)
        .Method("OnDeathPlayer", &ZombiesAreaWave::OnDeathPlayer)
        .Method("LoadScene", &ZombiesAreaWave::LoadScene);
}

// Runs before the spawners' Start, so they count nothing and keep no stage place until
// the first wall.
void ZombiesAreaWave::Awake() {
    managerZombies.clear();
    startTotal.clear();
    startPeriod.clear();
    startLimit.clear();
    startSpeed.clear();
    // The settings are read before they are zeroed below, and the lists share the index of
    // managerZombies, which CrossWall relies on.
    for (ManagerZombies* manager : GetGameObject().GetComponents<ManagerZombies>()) {
        managerZombies.emplace_back(manager);
        startTotal.push_back(static_cast<float>(manager->total));
        startPeriod.push_back(manager->periodAdd);
        startLimit.push_back(static_cast<float>(manager->limitOnStage));
        startSpeed.push_back(manager->scaleSpeedMove);
        manager->timeStart = 0.0f;
        manager->quantity = 0;
        manager->total = 0;
        // Every crawling zombie frees its stage place.
        manager->numBreakLeg = -1;
    }
}

void ZombiesAreaWave::Start() {
    if (ScreenTitleLevel* title = titleLevel.Get()) title->ShowStart(level + 1);
    if (Player::OnStage()) {
        const Ref<ZombiesAreaWave> self(this);
        Player::ListenersDeath() = [self] {
            if (self) self->OnDeathPlayer();
        };
    }
    if (const Transform* body = player.Get()) {
        const Vector3 own = GetTransform().Position();
        const Vector3 at = body->Position();
        startLocalPosition = {own.x - at.x, own.y - at.y, own.z};
    }
}

void ZombiesAreaWave::CrossWall() {
    // Counted up before the share is worked out, so the first of 4 walls gives 0.25 and the last
    // 1. The division below has at least one wall, as Update calls this only while currentWall is
    // below their number.
    ++currentWall;
    timerCounter = counterBlink;
    currentWaveTime = waveTime;
    scaleWall = static_cast<float>(currentWall) / static_cast<float>(walls.size());
    Log::Info("currentWall:" + std::to_string(currentWall));
    for (size_t i = 0; i < managerZombies.size(); ++i) {
        ManagerZombies* manager = managerZombies[i].Get();
        if (!manager) continue;
        manager->quantity = 1;
        manager->periodAdd = Mathf::Lerp(startPeriod[i], 0.0f, scaleWall);
        // The total is added to, the limit replaced. With 4 walls and a startTotal of 9 the
        // additions are 3, 5, 7 and 9; a startLimit of 5 goes 2, 3, 4, 5.
        manager->total += Mathf::CeilToInt(Mathf::Lerp(1.0f, startTotal[i], scaleWall));
        manager->limitOnStage = Mathf::CeilToInt(Mathf::Lerp(1.0f, startLimit[i], scaleWall));
        manager->scaleSpeedMove = Mathf::Lerp(startSpeed[i], manager->scaleSpeedMoveMax, scaleWall);
    }
}

void ZombiesAreaWave::Update() {
    if (finished) return;
    const Transform* body = player.Get();
    const float x = body ? body->Position().x : GetTransform().Position().x;
    const size_t wallCount = walls.size();
    // Only the next wall is tested, one per frame, so walls has to rise from left to right. With
    // scaleWalls at 1.5 a wall at 10 is crossed beyond 15.
    if (static_cast<size_t>(currentWall) < wallCount && x > walls[static_cast<size_t>(currentWall)] * scaleWalls)
        CrossWall();

    currentWaveTime -= Time::deltaTime;
    // Falls from 1 at the crossing to 0 when the wave's time is up: 5 of 20 seconds left give
    // 0.25.
    scaleWaveTime = waveTime != 0.0f ? Mathf::Clamp01(currentWaveTime / waveTime) : 0.0f;
    for (const Ref<ManagerZombies>& manager : managerZombies)
        if (manager) manager->periodScale = scaleWaveTime;

    if (body) {
        // Follows the player forward, never back.
        const Vector3 own = GetTransform().Position();
        const Vector3 at = body->Position();
        GetTransform().SetPosition(
            {std::max(own.x, at.x + startLocalPosition.x), std::max(own.y, at.y + startLocalPosition.y), own.z});
    }

    // The zombies are recounted only during even seconds, and also in the frame of a crossing,
    // when timerCounter still has its full value.
    const bool evenSecond = static_cast<int>(Time::time) % 2 == 0;
    if (evenSecond || timerCounter == counterBlink) {
        totalZombies = 0;
        for (const Ref<ManagerZombies>& manager : managerZombies)
            if (manager) totalZombies += manager->totalAlive();
        if (Text* text = numZombies.Get()) text->text = std::to_string(totalZombies);
    }
    if (timerCounter > 0.0f) {
        timerCounter = std::max(0.0f, timerCounter - Time::deltaTime);
        // The number switches between shown and hidden each quarter second; a timer of 0 counts as
        // even, so it ends up shown.
        if (Text* text = numZombies.Get())
            text->GetGameObject().SetActive(static_cast<int>(timerCounter * 4.0f) % 2 == 0);
    }

    if ((static_cast<size_t>(currentWall) >= wallCount && ManagerZombies::AliveSceneTotal() == 0 && x > finishWall) ||
        HeldBarricade()) {
        // Set before the title appears, so the return at the top keeps this from running twice.
        finished = true;
        const Ref<ZombiesAreaWave> self(this);
        if (ScreenTitleLevel* title = titleLevel.Get())
            title->ShowCompelete([self] {
                if (self) self->LoadScene();
            });
        else LoadScene();
    }
}

// A standing barricade keeps the player from walking on: when its wave is spent and the
// stage is clear, he has held it and the level is won.
bool ZombiesAreaWave::HeldBarricade() const {
    // Before the first wall the spawners are empty, which would look like a wave already held.
    if (currentWall == 0 || !ZombieBarricade::OnStage()) return false;
    int left = 0;
    for (const Ref<ManagerZombies>& manager : managerZombies)
        if (manager) left += manager->totalAlive();
    return left == 0;
}

void ZombiesAreaWave::OnDeathPlayer() { Invoke("LoadScene", resultDelay); }

void ZombiesAreaWave::LoadScene() {
    // The complete title calls back on every frame until the next scene is in.
    if (leaving) return;
    leaving = true;
    GameResult::SetParametr("lastWave", std::to_string(currentWall));
    const Player* stage = Player::OnStage().Get();
    const bool alive = stage && !stage->IsDead();
    // A player who dies after the finish does not win; one who is gone counts as not alive and
    // brings a score and money of 0.
    if (finished && alive) SettingsStartGame::WinLevel(level);
    const int money = stage ? static_cast<int>(std::ceil(stage->moneyHits())) : 0;
    SettingsStartGame::ResultGame(ManagerZombies::Kills(), stage ? stage->scores() : 0.0f, money);
    SettingsStartGame::GameOver(false);
    World::Current().RequestSceneLoad(sceneComplete);
}

}  // namespace dh
