/*
 * Freezes the level by zeroing the global time scale and pausing the audio listener, and later
 * puts both back. lastTimeScale doubles as the paused flag: SwitchPause fills it, RestoreTime
 * empties it, and IsPaused reads it. The other ways out, which load a scene, kill the player or
 * destroy this object, go through Resume first, because a frozen time scale is global and does not
 * belong to this scene.
 */
#include "screens/menus/GamePause.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "player/Player.h"
#include "publisher/services/AdMoments.h"
#include "run/PlayerPrefsFile.h"
#include "run/RunState.h"

namespace dh {

void GamePause::Reflect(TypeBuilder<GamePause>& t) {
    t.Field("resumeButton", &GamePause::resumeButton)
        .Field("exitInMenu", &GamePause::exitInMenu)
        .Field("pauseBtn", &GamePause::pauseBtn)
        .Field("timeFreeze", &GamePause::timeFreeze)
        .Field("sceneMenu", &GamePause::sceneMenu)
        .Field("switchingActive", &GamePause::switchingActive)
        .Method("SwitchPause", &GamePause::SwitchPause)
        .Method("Resume", &GamePause::Resume)
        .Method("LoadSceneMenu", &GamePause::LoadSceneMenu)
        .Method("Load", &GamePause::Load)
        .Method("ResetScene", &GamePause::ResetScene);
}

void GamePause::Start() {
    const Ref<GamePause> self(this);
    auto toggle = [self] {
        if (self) self->SwitchPause();
    };
    if (resumeButton) resumeButton->onClick.AddListener(toggle);
    if (pauseBtn) pauseBtn->onClick.AddListener(toggle);
    if (exitInMenu)
        exitInMenu->onClick.AddListener([self] {
            if (self) self->LoadSceneMenu();
        });
    // Start of the timeFreeze window: with a mark of 10 and a freeze of 2.5, a press at 12.5 is
    // still ignored and one at 12.6 counts.
    markTimeStart = Time::time;
    // The fight is play again: what the menus before it showed comes down, as on resuming.
    KorvelGame::AdMoments::HideAds();
}

void GamePause::Update() {
    if (const Player* player = Player::OnStage().Get(); player && player->IsDead()) SetEnabled(false);
}

void GamePause::SwitchPause() {
    if (Time::time - markTimeStart <= timeFreeze) return;
    // A scale of 0 while not paused means something else stopped time. Storing it would leave
    // IsPaused false, so the press does nothing.
    if (!IsPaused() && Time::timeScale != 0.0f) {
        KorvelGame::AdMoments::GamePaused();
        // Sound may already be off through the options; remembering the flag keeps it off after
        // resuming.
        lastStateListener = AudioListener::Pause();
        lastTimeScale = Time::timeScale;
        Time::timeScale = 0.0f;
        AudioListener::Pause() = true;
        GetTransform().SetAsLastSibling();
        Log::Warning("pause:300.400");
        SetEnabled(false);
        ToggleSwitching();
    } else if (IsPaused() && Time::timeScale == 0.0f) {
        KorvelGame::AdMoments::HideAds();
        RestoreTime();
        Log::Warning("resume:300");
        SetEnabled(true);
        ToggleSwitching();
    }
}

bool GamePause::RestoreTime() {
    // Makes a repeated restore harmless: without it, a second call would write the emptied 0 into
    // the time scale.
    if (!IsPaused()) return false;
    AudioListener::Pause() = lastStateListener;
    Time::timeScale = lastTimeScale;
    lastTimeScale = 0.0f;
    return true;
}

// Gives back time and sound but neither flips the switchingActive objects nor enables this
// component again, which only SwitchPause does.
void GamePause::Resume() {
    if (RestoreTime()) Log::Warning("resume:400");
    KorvelGame::AdMoments::HideAds();
}

void GamePause::ToggleSwitching() const {
    // Flips each object instead of setting a state, so calls must come in pairs; one extra call
    // swaps the playing and paused sets.
    for (const Ref<GameObject>& object : switchingActive)
        if (object) object->SetActive(!object->ActiveSelf());
}

void GamePause::LoadSceneMenu() {
    // Walking out of a run's fight costs what dying costs: the player falls and the mode
    // ends the level as it does after a death, a life and all.
    Player* player = Player::OnStage().Get();
    if (player && !player->IsDead() && RunState::GameMode() != RunState::NONE) {
        // The level goes on after this death, so the pause objects are flipped back here. It has
        // to happen before Resume, which clears the paused flag.
        if (IsPaused()) ToggleSwitching();
        Resume();
        player->Death();
        return;
    }
    Resume();
    PlayerPrefsFile::Save();
    World::Current().RequestSceneLoad(sceneMenu);
    KorvelGame::AdMoments::HideAds();
}

void GamePause::Load(std::string sceneName) {
    Resume();
    PlayerPrefsFile::Save();
    World::Current().RequestSceneLoad(std::move(sceneName));
}

void GamePause::ResetScene() {
    Resume();
    World::Current().RequestSceneLoad(World::Current().ActiveScene().Name());
}

// Covers being destroyed while paused. After an earlier Resume, RestoreTime finds nothing to give
// back.
void GamePause::OnDestroy() { Resume(); }

}  // namespace dh
