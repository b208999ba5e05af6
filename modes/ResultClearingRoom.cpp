/*
 * Runs a room from its choice of zombies to the booking of its result. Awake gathers the player
 * and areas and keeps one spawner group, before any spawner starts and counts. Update then follows
 * the scene's zombie tally, closing the exits while it is above zero and opening them at zero. The
 * result is booked once, either by the player's death or by OnDestroy when a clear room is left,
 * with roomIsClear deciding between them.
 */
#include "modes/ResultClearingRoom.h"

#include <cmath>

#include "modes/Door.h"
#include "modes/InteractionArea.h"
#include "modes/ManagerZombies.h"
#include "modes/SettingsStartGame.h"
#include "modes/decoration/SpriteRoomInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "run/PlayerPrefsFile.h"

namespace dh {

void ResultClearingRoom::Reflect(TypeBuilder<ResultClearingRoom>& t) {
    t.Field("sceneGameOver", &ResultClearingRoom::sceneGameOver)
        .Field("pause", &ResultClearingRoom::pause)
        .Method("SetActiveAreas", &ResultClearingRoom::SetActiveAreas)
        .Method("OnDeathPlayer", &ResultClearingRoom::OnDeathPlayer)
        .Method("LoadSceneGameOver", &ResultClearingRoom::LoadSceneGameOver)
        .Method("OnApplicationFocus", &ResultClearingRoom::OnApplicationFocus)
        .Method("OnApplicationPause", &ResultClearingRoom::OnApplicationPause);
}

void ResultClearingRoom::Awake() {
    ManagerZombies* first = nullptr;
    World::Current().ForEachObject(
        [&](GameObject& o) {
            // The first PlayerMove met is kept.
            if (!player) player = o.GetComponent<PlayerMove>();
            if (InteractionArea* found = o.GetComponent<InteractionArea>()) roomAreas.emplace_back(found);
            if (!first) first = o.GetComponent<ManagerZombies>();
        },
        true);
    if (first) KeepOneGroup();
}

void ResultClearingRoom::KeepOneGroup() {
    managers.clear();
    GameObject* groups = nullptr;
    World::Current().ForEachObject([&](GameObject& o) {
        // An object without a parent leaves the search open, so the next spawner is tried.
        if (!groups && o.GetComponent<ManagerZombies>()) groups = o.Parent();
    });
    if (!groups) return;
    for (ManagerZombies* spawner : groups->GetComponentsInChildren<ManagerZombies>()) managers.emplace_back(spawner);
    const int count = static_cast<int>(managers.size());
    if (count == 0) return;
    // A stored index that does not read as a number picks a group by chance.
    idCurrent = PlayerPrefsFile::GetInt(keySelectedManager, Random::Range(0, count));
    // Brings any stored number into 0 to count - 1, negatives too: with 3 spawners, 3 becomes 0
    // and -1 becomes 2.
    idCurrent = ((idCurrent % count) + count) % count;
    GameObject* kept = &managers[static_cast<size_t>(idCurrent)]->GetGameObject();
    for (const Ref<ManagerZombies>& spawner : managers) {
        GameObject* group = &spawner->GetGameObject();
        if (group == kept) continue;
        group->SetActive(false);  // before its spawners start and count their zombies
        Destroy(group);
    }
    selectedManager = kept;
    testManager = kept->Name();
}

void ResultClearingRoom::Start() {
    area = GetGameObject().GetComponent<InteractionArea>();
    if (area) startRadius = area->radius;
    // The player is on stage only once every object of the scene is awake.
    if (Player::OnStage()) {
        // The listener holds a Ref, not a bare pointer, so a death after this object is gone does
        // nothing.
        const Ref<ResultClearingRoom> self(this);
        Player::ListenersDeath() = [self] {
            if (self) self->OnDeathPlayer();
        };
    }
}

void ResultClearingRoom::Update() {
    // Called for its side effect: it refreshes the remembered money while the player is on stage.
    MoneyHits();
    InteractionArea* own = area.Get();
    if (!own) return;
    if (ManagerZombies::AliveSceneTotal() == 0) {
        if (!own->IsEnabled()) {
            own->SetEnabled(true);
            SetActiveAreas(true);
            if (PlayerMove* move = player.Get()) move->SwitchMoveMode(MoveModePlayer::FREE);
            // Set only on the change from closed to open.
            roomIsClear = true;
        } else if (own->radius != startRadius) {
            // A zero pause opens the area at full size and avoids the division.
            const float t = pause != 0.0f ? Mathf::Clamp01((Time::time - markTime) / pause) : 1.0f;
            own->radius = Mathf::Lerp(0.0f, startRadius, t);
        }
        return;
    }
    if (own->IsEnabled()) {
        own->SetEnabled(false);
        own->radius = 0.0f;
        SetActiveAreas(false);
        if (PlayerMove* move = player.Get()) move->SwitchMoveMode(MoveModePlayer::AIM);
    } else {
        // Moves on while zombies live, so growth begins one to two seconds after the last one: at
        // 10.7 the mark is 12, and with pause 4 the radius is half at 14 and full at 16.
        markTime = std::floor(Time::time) + 2.0f;
    }
}

// Skips its own object: switching that off would stop this controller as well.
void ResultClearingRoom::SetActiveAreas(bool value) {
    for (const Ref<InteractionArea>& each : roomAreas)
        if (each && &each->GetGameObject() != &GetGameObject()) each->GetGameObject().SetActive(value);
}

int ResultClearingRoom::MoneyHits() {
    if (const Player* level = Player::OnStage().Get()) moneyHits = static_cast<int>(std::ceil(level->moneyHits()));
    return moneyHits;
}

// ResultGame must come before GameOver, which reports the scores and then clears them. GameOver
// returns early without saving when no mode is running, so the table is saved here. Clearing
// roomIsClear keeps OnDestroy from booking the same room again.
void ResultClearingRoom::OnDeathPlayer() {
    Invoke("LoadSceneGameOver", deathDelay);
    PlayerPrefsFile::DeleteKey(keySelectedManager);
    Door::ResetListBlocked();
    SettingsStartGame::ResultGame(ManagerZombies::Kills(), 0.0f, MoneyHits());
    SettingsStartGame::GameOver(false);
    PlayerPrefsFile::Save();
    roomIsClear = false;
}

void ResultClearingRoom::LoadSceneGameOver() { World::Current().RequestSceneLoad(sceneGameOver); }

void ResultClearingRoom::OnDestroy() {
    SpriteRoomInfo::ResetCurrentScene();
    if (!roomIsClear) return;
    // The next room takes the next spawner in the list; KeepOneGroup wraps the number when it
    // passes the end.
    PlayerPrefsFile::SetString(keySelectedManager, std::to_string(idCurrent + 1));
    SettingsStartGame::ResultGame(ManagerZombies::Kills(), 1.0f, MoneyHits());
    SetEnabled(false);
    roomIsClear = false;
}

void ResultClearingRoom::OnApplicationFocus(bool hasFocus) { SettingsStartGame::ApplicationFocus(hasFocus); }

// Being paused counts as having lost focus, hence the inversion.
void ResultClearingRoom::OnApplicationPause(bool paused) { SettingsStartGame::ApplicationFocus(!paused); }

}  // namespace dh
