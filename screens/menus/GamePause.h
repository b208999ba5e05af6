#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

class Button;
class GameObject;

// The in-level pause: stops game time and sound, shows the pause screen and toggles the
// objects that differ between playing and paused.
class GamePause final : public Behaviour {
public:
    Ref<Button> resumeButton;
    Ref<Button> exitInMenu;
    Ref<Button> pauseBtn;
    // Seconds after the level's start during which the pause button does nothing.
    float timeFreeze = 2.5f;
    std::string sceneMenu;
    std::vector<Ref<GameObject>> switchingActive;
    // The time scale before the pause; 0 while not paused.
    float lastTimeScale = 0.0f;
    bool lastStateListener = true;
    float markTimeStart = 0.0f;

    static void Reflect(TypeBuilder<GamePause>& t);

    void SwitchPause();
    void Resume();
    void LoadSceneMenu();
    void Load(std::string sceneName);
    void ResetScene();
    bool IsPaused() const { return lastTimeScale != 0.0f; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ToggleSwitching() const;
    // Gives back time scale and sound; false when not paused.
    bool RestoreTime();
};

}  // namespace dh
