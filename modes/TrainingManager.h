#pragma once

#include <string>
#include <vector>

#include "modes/TrainingManagerSettings.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

namespace dh {

class Button;
class Image;
class IWeaponStore;
class ManagerZombies;
class Slider;
class Toggle;

// Practice outside any game run. On the setup screen (no `sceneGameOver`) it keeps the
// chosen limit, spawn period and invulnerability, showing them as a crowd of zombie icons;
// in the training level it hands them to the spawner, unlocks every weapon, pauses the game
// while the store is open and, after the player's death, shows the training result.
class TrainingManager final : public Behaviour {
public:
    static constexpr const char* keyPeriodAdd = "training.periodAdd";
    static constexpr const char* keyLimitOnStage = "training.limitOnStage";
    static constexpr const char* keyGodMode = "training.godMode";

    static TrainingManagerSettings& Settings();
    // Whole seconds of game time when the training level was started.
    static int& StartTimeGame();

    Ref<ManagerZombies> manager;
    std::string sceneGameOver;
    Ref<Toggle> godMode;
    Ref<Slider> limitOnStage;
    Ref<Slider> periodAdd;
    std::string sceneStart;
    Ref<Button> startButton;
    std::string sceneMainMenu;
    Ref<Button> mainMenuButton;
    Ref<Image> zombieIcon;

    std::vector<Ref<Image>> zombieIcons;
    std::vector<Vector2> startPositionIcons;
    std::vector<Vector2> targetPositionIcons;
    Ref<IWeaponStore> storeWeapon;
    float lastTimeScale = 0.0f;
    bool lastStateListener = true;

    static void Reflect(TypeBuilder<TrainingManager>& t);

    void UpdateValueSlider(const TrainingManagerSettings& values);
    void ChangeLimitStage(float valueSlider);
    void ChangedPeriodAdd(float valueSlider);
    void LoadSceneStart();
    void LoadSceneMenu();
    void OnShowWeaponMenu();
    void OnCloseWeaponMenu();
    void OnDeathPlayer();
    void LoadSceneGameOver();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsLevel() const { return !sceneGameOver.empty(); }
    void BuildIcons();
    void StartSetup();
    void StartLevel();
    void FindStore();
    // The player may be gone before this component when the level unloads.
    float lastScores = 0.0f;
};

}  // namespace dh
