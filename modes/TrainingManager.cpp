/*
 * Runs both practice screens from one component, told apart by whether a game-over scene is named.
 * Setup loads the stored settings into shared world state, mirrors them on the controls and a row
 * of icons, and in OnDestroy reads the controls back, stamps the start time and saves. The level's
 * Start takes its settings from that state, so setup has to be torn down first. The level's
 * OnDestroy passes score, time and kills to the result screen.
 */
#include "modes/TrainingManager.h"

#include <cmath>

#include "modes/ManagerZombies.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "player/Player.h"
#include "player/PlayerSkinSwitcher.h"
#include "run/DurationText.h"
#include "run/IWeaponStore.h"
#include "run/PlayerPrefsFile.h"
#include "run/SimpleLocalisation.h"
#include "screens/menus/GameResult.h"

namespace dh {

namespace {

// The training's chosen settings and when it started.
struct TrainingRun {
    TrainingManagerSettings settings;
    int startTimeGame = 0;
};

}  // namespace

// Both accessors return references into one record of the world's state rather than members,
// because the setup component that writes it is gone when the level reads it.
TrainingManagerSettings& TrainingManager::Settings() { return WorldState<TrainingRun>().settings; }
int& TrainingManager::StartTimeGame() { return WorldState<TrainingRun>().startTimeGame; }

namespace {

constexpr float deathToGameOver = 4.0f;
constexpr float iconSpacing = 160.0f;
constexpr Color darkRed{0.25f, 0.0f, 0.0f, 1.0f};

// Game time as the player lived it, whatever the time scale is now.
int GameSeconds() {
    // A paused game has scale 0, which cannot divide, so the time is then taken as it stands. At
    // scale 1.5 a Time::time of 90 gives 60 seconds.
    const float scale = Time::timeScale != 0.0f ? Time::timeScale : 1.0f;
    return static_cast<int>(std::floor(Time::time / scale));
}

Color LerpColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void TrainingManager::Reflect(TypeBuilder<TrainingManager>& t) {
    t.Field("manager", &TrainingManager::manager)
        .Field("sceneGameOver", &TrainingManager::sceneGameOver)
        .Field("godMode", &TrainingManager::godMode)
        .Field("limitOnStage", &TrainingManager::limitOnStage)
        .Field("periodAdd", &TrainingManager::periodAdd)
        .Field("sceneStart", &TrainingManager::sceneStart)
        .Field("startButton", &TrainingManager::startButton)
        .Field("sceneMainMenu", &TrainingManager::sceneMainMenu)
        .Field("mainMenuButton", &TrainingManager::mainMenuButton)
        .Field("zombieIcon", &TrainingManager::zombieIcon)
        .Method("ChangeLimitStage", &TrainingManager::ChangeLimitStage)
        .Method("ChangedPeriodAdd", &TrainingManager::ChangedPeriodAdd)
        .Method("LoadSceneStart", &TrainingManager::LoadSceneStart)
        .Method("LoadSceneMenu", &TrainingManager::LoadSceneMenu)
        .Method("OnShowWeaponMenu", &TrainingManager::OnShowWeaponMenu)
        .Method("OnCloseWeaponMenu", &TrainingManager::OnCloseWeaponMenu)
        .Method("OnDeathPlayer", &TrainingManager::OnDeathPlayer)
        .Method("LoadSceneGameOver", &TrainingManager::LoadSceneGameOver);
}

// The icons have to exist before Start, since StartSetup places and shows them through
// UpdateValueSlider.
void TrainingManager::Awake() {
    if (zombieIcon) BuildIcons();
}

// Icon 0 is the scene's own; a copy is made for each further zombie the limit slider can reach. A
// maximum of 5 gives four copies; with no slider the maximum counts as 1 and none is made.
void TrainingManager::BuildIcons() {
    Image& icon = *zombieIcon;
    const Slider* limit = limitOnStage.Get();
    const float maximum = limit ? limit->maxValue : 1.0f;
    const int n = static_cast<int>(std::floor(maximum));
    Transform* parent = icon.GetTransform().Parent();
    const Vector2 place = icon.GetGameObject().GetComponent<RectTransform>()->anchoredPosition;
    // The three lists share one index, and ChangedPeriodAdd relies on that. The original starts
    // and ends at the same place, so the period slider does not move it.
    zombieIcons = {Ref<Image>(&icon)};
    startPositionIcons = {place};
    targetPositionIcons = {place};
    for (int i = 1; i < n; ++i) {
        GameObject* copy = World::Current().Instantiate(icon.GetGameObject(), parent);
        copy->SetName(icon.GetGameObject().Name() + std::to_string(i));
        Image* image = copy->GetComponent<Image>();
        // Early copies are darkest: with a maximum of 5, copy 1 is a fifth of the way to the
        // icon's own colour and copy 4 four fifths.
        image->color = LerpColor(darkRed, icon.color, maximum != 0.0f ? static_cast<float>(i) / maximum : 1.0f);
        zombieIcons.emplace_back(image);
        // Odd copies go left and even ones right, a step further out per pair: copies 1 to 4 get
        // -160, 160, -320 and 320.
        const float side = std::ceil(static_cast<float>(i) / 2.0f) * iconSpacing * (i % 2 == 1 ? -1.0f : 1.0f);
        startPositionIcons.push_back(place + Vector2{0.0f, -static_cast<float>(Random::Range(0, 5))});
        targetPositionIcons.push_back(place + Vector2{side, -static_cast<float>(Random::Range(0, 5))});
        copy->GetComponent<RectTransform>()->anchoredPosition = startPositionIcons.back();
    }
    icon.GetTransform().SetAsLastSibling();
}

void TrainingManager::Start() {
    if (IsLevel()) StartLevel();
    else StartSetup();
}

void TrainingManager::StartSetup() {
    Player::GodMode() = false;
    // This one key stands for all three; without it the settings held in the world state, at first
    // the defaults, stay as they are.
    if (PlayerPrefsFile::HasKey(keyLimitOnStage)) {
        // A value that does not read as its type keeps the setting it would have replaced.
        Settings().periodAdd = PlayerPrefsFile::GetFloat(keyPeriodAdd, Settings().periodAdd);
        Settings().limitOnStage = PlayerPrefsFile::GetInt(keyLimitOnStage, Settings().limitOnStage);
        Settings().godMode = PlayerPrefsFile::GetBool(keyGodMode, false);
    }
    // The listeners hold a Ref and test it before use, so a click that arrives after this
    // component is gone does nothing.
    const Ref<TrainingManager> self(this);
    if (limitOnStage && periodAdd) {
        UpdateValueSlider(Settings());
        limitOnStage->onValueChanged.AddListener([self](float v) {
            if (self) self->ChangeLimitStage(v);
        });
        periodAdd->onValueChanged.AddListener([self](float v) {
            if (self) self->ChangedPeriodAdd(v);
        });
    }
    if (godMode) godMode->SetIsOnWithoutNotify(Settings().godMode);
    if (startButton)
        startButton->onClick.AddListener([self] {
            if (self) self->LoadSceneStart();
        });
    if (mainMenuButton)
        mainMenuButton->onClick.AddListener([self] {
            if (self) self->LoadSceneMenu();
        });
}

void TrainingManager::StartLevel() {
    Player::GodMode() = false;
    if (Player::OnStage()) {
        const Ref<TrainingManager> self(this);
        Player::ListenersDeath() = [self] {
            if (self) self->OnDeathPlayer();
        };
    }
    Player::GodMode() = Settings().godMode;
    FindStore();
    if (IWeaponStore* store = storeWeapon.Get()) {
        const Ref<TrainingManager> self(this);
        if (Button* show = store->ButtonShow())
            show->onClick.AddListener([self] {
                if (self) self->OnShowWeaponMenu();
            });
        if (Button* close = store->ButtonClose())
            close->onClick.AddListener([self] {
                if (self) self->OnCloseWeaponMenu();
            });
        store->BuyAll();
    }
    if (ManagerZombies* spawner = manager.Get()) {
        spawner->periodAdd = Settings().periodAdd;
        spawner->limitOnStage = Settings().limitOnStage;
    }
}

void TrainingManager::FindStore() {
    World::Current().ForEachObject(
        [this](GameObject& o) {
            if (!storeWeapon) storeWeapon = o.GetComponent<IWeaponStore>();
        },
        true);
    if (!storeWeapon) Log::Warning("TrainingManager: no weapon store in the scene " + GetGameObject().Path());
}

void TrainingManager::Update() {
    // With no player on stage the last score is kept, and OnDestroy reports that one.
    if (const Player* player = Player::OnStage().Get()) lastScores = player->scores();
}

// Both sliders must be set; StartSetup checks this before calling. The icons follow the value read
// back from each slider, not the one passed in, so they match what the slider holds.
void TrainingManager::UpdateValueSlider(const TrainingManagerSettings& values) {
    limitOnStage->SetValueWithoutNotify(static_cast<float>(values.limitOnStage));
    periodAdd->SetValueWithoutNotify(values.periodAdd);
    ChangeLimitStage(limitOnStage->Value());
    ChangedPeriodAdd(periodAdd->Value());
}

// Shows as many icons as the whole part of the value: 3.7 leaves icons 0, 1 and 2 active, and
// anything below 1 hides them all.
void TrainingManager::ChangeLimitStage(float valueSlider) {
    const int shown = static_cast<int>(std::floor(valueSlider));
    for (size_t i = 0; i < zombieIcons.size(); ++i)
        if (zombieIcons[i]) zombieIcons[i]->GetGameObject().SetActive(static_cast<int>(i) < shown);
}

void TrainingManager::ChangedPeriodAdd(float valueSlider) {
    const float maximum = periodAdd ? periodAdd->maxValue : 1.0f;
    if (maximum == 0.0f) return;
    // The added tenth keeps the icons from closing up fully: with a maximum of 10, a value of 0
    // gives 0.1 and 5 gives 0.6, and 1 is already reached at 9.
    const float t = (0.1f * maximum + valueSlider) / maximum;
    for (size_t i = 0; i < zombieIcons.size(); ++i) {
        if (!zombieIcons[i]) continue;
        zombieIcons[i]->GetGameObject().GetComponent<RectTransform>()->anchoredPosition = Vector2::Lerp(
            startPositionIcons[i], targetPositionIcons[i], t);
    }
}

void TrainingManager::LoadSceneStart() { World::Current().RequestSceneLoad(sceneStart); }

void TrainingManager::LoadSceneMenu() { World::Current().RequestSceneLoad(sceneMainMenu); }

void TrainingManager::OnShowWeaponMenu() {
    // Both states are noted before the pause overwrites them. If the game already stood still,
    // lastTimeScale becomes 0 and closing the menu restores nothing.
    lastTimeScale = Time::timeScale;
    lastStateListener = AudioListener::Pause();
    if (Time::timeScale != 0.0f) {
        Time::timeScale = 0.0f;
        AudioListener::Pause() = true;
    }
}

void TrainingManager::OnCloseWeaponMenu() {
    // Zero means there is nothing to restore: the menu opened over a paused game or was not
    // opened. Clearing it afterwards keeps a second close from setting the time scale again.
    if (lastTimeScale != 0.0f) {
        Time::timeScale = lastTimeScale;
        AudioListener::Pause() = lastStateListener;
        lastTimeScale = 0.0f;
    }
    IWeaponStore* store = storeWeapon.Get();
    Player* player = Player::OnStage().Get();
    if (store && player) player->SelectWeapon(store->SelectedMain(), store->SelectedBackup());
}

void TrainingManager::OnDeathPlayer() { Invoke("LoadSceneGameOver", deathToGameOver); }

void TrainingManager::LoadSceneGameOver() { World::Current().RequestSceneLoad(sceneGameOver); }

void TrainingManager::OnDestroy() {
    if (IsLevel()) {
        GameResult::SetParametr("scoresTraining", static_cast<int>(std::floor(lastScores)));
        // The start time was stamped when the setup screen went away: 125 then and 200 now report
        // 75 seconds.
        GameResult::SetParametr(
            "timeTraining", DurationText::FullTime(GameSeconds() - StartTimeGame(), SimpleLocalisation::isRussia()));
        GameResult::SetParametr("kills", ManagerZombies::Kills());
        return;
    }
    // The slider listeners only move icons, so the choice is taken from the controls here, in the
    // order of the struct's fields. Without both sliders the loaded settings are written back
    // unchanged.
    if (limitOnStage && periodAdd)
        Settings() = {periodAdd->Value(), static_cast<int>(std::floor(limitOnStage->Value())),
                      godMode && godMode->IsOn()};
    StartTimeGame() = GameSeconds();
    PlayerPrefsFile::SetFloat(keyPeriodAdd, Settings().periodAdd);
    PlayerPrefsFile::SetInt(keyLimitOnStage, Settings().limitOnStage);
    PlayerPrefsFile::SetBool(keyGodMode, Settings().godMode);
    PlayerPrefsFile::Save();
    PlayerSkinSwitcher::SwitchSkin();
}

}  // namespace dh
