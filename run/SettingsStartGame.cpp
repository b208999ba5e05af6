/*
 * Drives the start screen between levels and owns the static state of the run. On Awake the screen
 * either loads a run from the save store, when another mode or none was active, or writes the run
 * back, when the same mode returns from a level. LoadScene marks the time and requests the level
 * scene; ResultGame, NextCorridor and GameOver then change the statics, which outlive the scene
 * change. Player, barricade, spawners, decorations, menus, highscores and weapon balance are
 * reached through RunSeams, and each is tested for null before use.
 */
#include "run/SettingsStartGame.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/DurationText.h"
#include "run/IWeaponStore.h"
#include "run/NumberText.h"
#include "run/PlayerPrefsFile.h"
#include "run/RunSeams.h"
#include "run/SimpleLocalisation.h"
#include "run/StatisticsGame.h"

namespace dh {

// NONE means that no run is active. Awake compares this value with the screen's own mode to choose
// between loading and writing, so it must change together with the rest of the run.
std::string SettingsStartGame::gameMode = SettingsStartGame::NONE;
int SettingsStartGame::numLives = 0;
std::string SettingsStartGame::idFormHigscores;
int SettingsStartGame::currentCorridor = 0;
int SettingsStartGame::startLoadedCorridor = 0;
int SettingsStartGame::scores = 0;
int SettingsStartGame::markStartTime = 0;
int SettingsStartGame::kills = 0;
int SettingsStartGame::allMoney = 0;
int SettingsStartGame::scoresBest = 0;
bool SettingsStartGame::pauseGame = false;

namespace {

// Every key of a run that ends with it, after the mode's name.
constexpr const char* runKeys[] = {"_numOfLives",      "_currentHealth", "_totalDamageHealth",
                                   "_barricadeHealth", "_numZombies",    "_idGameLevel",
                                   "_scores",          "_hash",          "_kills",
                                   "_deaths",          "_allMoney",      "_timeLives",
                                   "_version",         "_countStart"};

// Upper limit on the money kept when the save's version history matches neither the current
// version nor an accepted one.
constexpr int oldVersionMoneyCap = 1200;
constexpr float fullBarricade = 100.0f;

int UnscaledSeconds() { return static_cast<int>(Time::unscaledTime); }

// Builds on the static mode, so a key made after gameMode becomes NONE no longer points at the
// run's data.
std::string ModeKey(const char* suffix) { return SettingsStartGame::gameMode + suffix; }

// The stored playing time of the run and the time since the last level started.
int TimeLives(const std::string& key) {
    // Adding in double keeps the sum from overflowing before the clamp: 600 stored, clock at 1090
    // and mark at 1000 give 690.
    const double sum = static_cast<double>(PlayerPrefsFile::GetInt(key, 0)) + UnscaledSeconds() -
                       SettingsStartGame::markStartTime;
    return Mathf::ClampToInt(sum);
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// Reads the version history and the start count from the run's keys, so GameOver has to call it
// before deleting them.
void CollectResultDetails(int seconds, int deaths) {
    IRunHighscores* highscores = RunSeams::highscores.Get();
    if (!highscores) return;
    using S = SettingsStartGame;
    highscores->AddonInfo("versions", PlayerPrefsFile::GetString(ModeKey("_version"), Application::Version()));
    highscores->AddonInfo("mode", S::gameMode);
    highscores->AddonInfo("time", DurationText::FullTime(seconds, false));
    highscores->AddonInfo("kills", std::to_string(S::kills));
    highscores->AddonInfo("money", std::to_string(S::allMoney));
    // First the corridor the run was loaded at, then the one reached: "3/7" for a run resumed at 3
    // that got to 7. The pair "0/0" is left out of the details.
    const std::string corridor = std::to_string(S::startLoadedCorridor) + "/" + std::to_string(S::currentCorridor);
    if (corridor != "0/0") highscores->AddonInfo("corridor", corridor);
    if (IRunWeaponStore* store = RunSeams::weaponStore.Get())
        highscores->AddonInfo("weapons", store->MainWeapon() + "/" + store->BackupWeapon());
    if (deaths != 0) highscores->AddonInfo("deaths", std::to_string(deaths));
    // A run without a stored count is reported as started once, while a stored 0 adds no entry.
    const int countStart = PlayerPrefsFile::GetInt(ModeKey("_countStart"), 1);
    if (countStart != 0) highscores->AddonInfo("countStart", std::to_string(countStart));
}

}  // namespace

// The names given to Method are looked up as text elsewhere: Invoke uses "UpdateStatusSave", so
// renaming it here means changing those calls too.
void SettingsStartGame::Reflect(TypeBuilder<SettingsStartGame>& t) {
    t.Field("nameGameMode", &SettingsStartGame::nameGameMode)
        .Field("formHigscores", &SettingsStartGame::formHigscores)
        .Field("versions", &SettingsStartGame::versions)
        .Field("startNumLives", &SettingsStartGame::startNumLives)
        .Field("currentGameLevel", &SettingsStartGame::currentGameLevel)
        .Field("weaponBayed", &SettingsStartGame::weaponBayed)
        .Field("sceneGameLevel", &SettingsStartGame::sceneGameLevel)
        .Field("sceneMainMenu", &SettingsStartGame::sceneMainMenu)
        .Field("buttonStartGame", &SettingsStartGame::buttonStartGame)
        .Field("buttonMainMenu", &SettingsStartGame::buttonMainMenu)
        .Field("imageMainWeapon", &SettingsStartGame::imageMainWeapon)
        .Field("imageBackupWeapon", &SettingsStartGame::imageBackupWeapon)
        .Field("moneyDisplay", &SettingsStartGame::moneyDisplay)
        .Field("gameLevelDisplay", &SettingsStartGame::gameLevelDisplay)
        .Field("scoresDisplay", &SettingsStartGame::scoresDisplay)
        .Field("scoresBestText", &SettingsStartGame::scoresBestText)
        .Field("healthPlayer", &SettingsStartGame::healthPlayer)
        .Field("numLivesText", &SettingsStartGame::numLivesText)
        .Field("healthBarricade", &SettingsStartGame::healthBarricade)
        .Field("numZombies", &SettingsStartGame::numZombies)
        .Field("statusSaved", &SettingsStartGame::statusSaved)
        .Field("showImageNumLives", &SettingsStartGame::showImageNumLives)
        .Method("LoadScene", &SettingsStartGame::LoadScene)
        .Method("ExitMainMenu", static_cast<void (SettingsStartGame::*)(Object*)>(&SettingsStartGame::ExitMainMenu))
        .Method("DisplayStatusSave", &SettingsStartGame::DisplayStatusSave)
        .Method("UpdateStatusSave", &SettingsStartGame::UpdateStatusSave);
}

// --- run operations -------------------------------------------------------------------

void SettingsStartGame::ResultGame(int killsLevel, float scoresLevel, int money) {
    IRunWeaponStore* store = RunSeams::weaponStore.Get();
    if (store) store->SetBalance(Mathf::AddClamped(store->Balance(), money));
    allMoney = Mathf::AddClamped(allMoney, money);
    kills = Mathf::AddClamped(kills, killsLevel);
    // Fractions of a point are dropped for each level before adding, so 12.9 adds 12, and two such
    // levels give 24, not 25.
    scores = Mathf::AddClamped(scores, Mathf::ClampToInt(std::floor(scoresLevel)));
    // Must follow the addition, so that a run which has just passed its best raises the best at
    // once.
    scoresBest = std::max(scoresBest, scores);
    StatisticsGame::UpdateData(scores, store ? store->Balance() : 0, kills);
}

// Moves the run one corridor on and returns the new number. The background keeps a corridor
// counter of its own, advanced in step but not copied from the run's, because LoadRun starts it at
// 1 even when the run is at 0.
int SettingsStartGame::NextCorridor() {
    IRunDecorations* decorations = RunSeams::decorations.Get();
    if (decorations) decorations->ResetRoomInfo();
    currentCorridor = Mathf::AddClamped(currentCorridor, 1);
    if (decorations) decorations->SetBackgroundCorridor(Mathf::AddClamped(decorations->BackgroundCorridor(), 1));
    StatisticsGame::UpdateMaxLevel(gameMode, currentCorridor);
    return currentCorridor;
}

void SettingsStartGame::GameOver(bool resetWeapon) { GameOver(resetWeapon, false); }

// Handles both a player's death and the end of the run. A death costs a life and is counted; if
// lives remain, the method stops there. Otherwise it reports the results, deletes the run's keys,
// saves and clears the mode. The results are gathered first because they are read from the keys
// and statics that the later steps wipe.
void SettingsStartGame::GameOver(bool resetWeapon, bool playerDeath) {
    // Kept in a local because the results need the count in the same call that may delete its key.
    int deaths = PlayerPrefsFile::GetInt(ModeKey("_deaths"), 0);
    if (playerDeath) {
        numLives = Mathf::AddClamped(numLives, -1);
        deaths = Mathf::AddClamped(deaths, 1);
        PlayerPrefsFile::SetInt(ModeKey("_deaths"), deaths);
        if (IRunPlayer* player = RunSeams::player.Get()) player->SwitchSkin();
    }
    if (gameMode == NONE) return;
    // With 3 lives a death leaves 2 and the run goes on; with 1 it leaves 0 and the run ends.
    // Without playerDeath the run ends whatever the number of lives.
    if (playerDeath && numLives > 0) return;

    // This key is not among runKeys, so the best score outlives the run and LoadRun finds it for
    // the next one.
    PlayerPrefsFile::SetInt(ModeKey("_scoresBest"), scoresBest);
    // Taken before the loop below deletes "_timeLives"; afterwards only the time since the mark
    // would be left.
    const int seconds = TimeLives(ModeKey("_timeLives"));
    CollectResultDetails(seconds, deaths);
    if (IRunHighscores* highscores = RunSeams::highscores.Get()) highscores->GameOver(scores, seconds, idFormHigscores);
    if (IRunMenus* menus = RunSeams::menus.Get()) {
        menus->SetParametr("scores", std::to_string(scores));
        menus->SetParametr("timeLives", DurationText::FullTime(seconds, SimpleLocalisation::isRussia()));
        menus->SetParametr("kills", std::to_string(kills));
        // The mode's name itself serves as the parameter name for the corridor reached, so this
        // has to come before gameMode is cleared.
        menus->SetParametr(gameMode, std::to_string(currentCorridor));
    }
    if (resetWeapon) {
        if (IRunWeaponStore* store = RunSeams::weaponStore.Get()) store->Reset();
    }
    for (const char* suffix : runKeys) PlayerPrefsFile::DeleteKey(ModeKey(suffix));
    // Awake prefers this key without a prefix to the mode's own history, so leaving it would give
    // the next run the old history.
    PlayerPrefsFile::DeleteKey("version");
    PlayerPrefsFile::Save();

    currentCorridor = 0;
    scores = 0;
    if (IRunDecorations* decorations = RunSeams::decorations.Get()) {
        decorations->ResetBackgroundSkin();
        decorations->ResetRoomInfo();
    }
    // Last, since ModeKey depends on it. With NONE set, the next start screen takes the LoadRun
    // path and, with the keys gone, begins from the defaults.
    gameMode = NONE;
}

void SettingsStartGame::WinLevel(int level) {
    // Offers the level after the one passed: finishing level 4 offers 5. The stored maximum never
    // drops, so replaying an earlier level leaves it as it was.
    StatisticsGame::UpdateMaxLevel(gameMode, level + 1);
    if (IRunMenus* menus = RunSeams::menus.Get())
        menus->SetParametr(resultWon, SimpleLocalisation::isRussia() ? "Уровень пройден" : "Level complete");
}

// Puts the new count in the table without saving, so it reaches the file with the next Save.
void SettingsStartGame::AddLive() {
    numLives = Mathf::AddClamped(numLives, 1);
    PlayerPrefsFile::SetInt(ModeKey("_numOfLives"), numLives);
}

// Takes a life while the application is out of focus and gives it back on return. Because the
// lower count is saved at once, a run that is closed in the background resumes with one life
// fewer: 3 becomes 2 in the file, and 3 again only if focus returns.
void SettingsStartGame::ApplicationFocus(bool hasFocus) {
    if (gameMode == NONE) return;
    if (!hasFocus && !pauseGame) {
        numLives = Mathf::AddClamped(numLives, -1);
        PlayerPrefsFile::SetInt(ModeKey("_numOfLives"), numLives);
        pauseGame = true;
        PlayerPrefsFile::Save();
    } else if (hasFocus && pauseGame) {
        numLives = Mathf::AddClamped(numLives, 1);
        PlayerPrefsFile::SetInt(ModeKey("_numOfLives"), numLives);
        PlayerPrefsFile::Save();
        pauseGame = false;
    }
}

// Returns -1 when nothing is stored, which keeps a missing entry apart from a stored level 0.
int SettingsStartGame::CurrentLevel(const std::string& nameLevel) { return PlayerPrefsFile::GetInt(nameLevel, -1); }

// Restores the same values as the definitions above; a new static of the run has to be added in
// both places.
void SettingsStartGame::ResetStatics() {
    gameMode = NONE;
    numLives = 0;
    idFormHigscores.clear();
    currentCorridor = 0;
    startLoadedCorridor = 0;
    scores = 0;
    markStartTime = 0;
    kills = 0;
    allMoney = 0;
    scoresBest = 0;
    pauseGame = false;
}

// --- start screen ---------------------------------------------------------------------

void SettingsStartGame::Awake() {
    // Comes first because the button wiring, both run paths and Display use storeWeapon.
    FindStore();
    if (IRunMenus* menus = RunSeams::menus.Get()) screenMenu = menus->AddScreenSwitcher(GetGameObject());
    if (IWeaponStore* store = storeWeapon.Get()) {
        // The store's buttons are not part of this object, so the listeners hold a Ref and test it
        // before calling. Opening the store closes this screen, and closing the store shows it
        // again.
        const Ref<SettingsStartGame> self(this);
        if (Button* show = store->ButtonShow())
            show->onClick.AddListener([self] {
                if (self) self->CloseScreen();
            });
        if (Button* close = store->ButtonClose())
            close->onClick.AddListener([self] {
                if (self) self->ShowScreen();
            });
        if (weaponBayed) store->BuyAll();
    }

    // The key without a prefix wins, then the mode's own key, then an empty string, which
    // VersionIsOld does not treat as old.
    const std::string history = PlayerPrefsFile::GetString("version", PlayerPrefsFile::GetString(Key("_version"), ""));
    Log::Info("version:" + history);
    // A different mode means the statics do not belong to this screen and the file is the source.
    // The same mode means a level has just been played, so the statics are newer than the file and
    // must be written, not reloaded.
    if (gameMode != nameGameMode) LoadRun(history);
    else WriteRun(history);

    const Ref<SettingsStartGame> self(this);
    if (buttonStartGame)
        buttonStartGame->onClick.AddListener([self] {
            if (self) self->LoadScene();
        });
    if (buttonMainMenu)
        buttonMainMenu->onClick.AddListener([self] {
            if (self) self->ExitMainMenu();
        });
}

void SettingsStartGame::FindStore() {
    World::Current().ForEachObject(
        [this](GameObject& o) {
            // Keeps the first store met; later ones are ignored.
            if (!storeWeapon) storeWeapon = o.GetComponent<IWeaponStore>();
        },
        true);
    if (!storeWeapon) Log::Warning("SettingsStartGame: no weapon store in the scene " + GetGameObject().Path());
}

void SettingsStartGame::LoadRun(const std::string& history) {
    // The stored count can lower the starting lives but not raise them: with startNumLives 3, a
    // stored 5 gives 3, a stored 1 gives 1, and no entry gives 3.
    numLives = std::min(PlayerPrefsFile::GetInt(Key("_numOfLives"), startNumLives), startNumLives);
    IRunPlayer* player = RunSeams::player.Get();
    if (player) player->SetCurrentHealth(PlayerPrefsFile::GetInt(Key("_currentHealth"), 0));
    gameMode = nameGameMode;
    idFormHigscores = formHigscores;
    currentCorridor = PlayerPrefsFile::GetInt(Key("_idGameLevel"), currentGameLevel);
    // Stays at the loaded corridor while currentCorridor grows, so the results can show where the
    // run was resumed.
    startLoadedCorridor = currentCorridor;
    scores = PlayerPrefsFile::GetInt(Key("_scores"), 0);
    kills = PlayerPrefsFile::GetInt(Key("_kills"), 0);
    allMoney = PlayerPrefsFile::GetInt(Key("_allMoney"), 0);
    scoresBest = PlayerPrefsFile::GetInt(Key("_scoresBest"), 0);
    // A damaged health line must not leave the barricade broken: it reads as whole.
    if (IRunBarricade* barricade = RunSeams::barricade.Get())
        barricade->SetCurrentHealth(
            NumberText::ParseFloat(PlayerPrefsFile::GetString(Key("_barricadeHealth"), "")).value_or(fullBarricade));
    if (IRunSpawners* spawners = RunSeams::spawners.Get())
        spawners->SetCurrentNum(PlayerPrefsFile::GetString(Key("_numZombies"), ""));
    IRunDecorations* decorations = RunSeams::decorations.Get();
    // The background counts from 1, so a run at corridor 0 still gets background 1.
    if (decorations) decorations->SetBackgroundCorridor(std::max(1, currentCorridor));
    // Used only if no skin is stored. WriteRun later stores the player's skin, which keeps the
    // choice for later loads.
    const int randomSkin = Random::Range(0, 4);
    if (player) player->SetSkin(PlayerPrefsFile::GetInt(Key("_playerSkin"), randomSkin));
    if (decorations) decorations->ResetRoomInfo();
    // A save from a version no longer accepted keeps its corridor and kills but loses its score,
    // and its money is capped. The store has to load before its balance is read: 5000 becomes
    // 1200, while 300 stays 300.
    if (VersionIsOld(history)) {
        if (IWeaponStore* store = storeWeapon.Get()) {
            store->Load();
            const IRunWeaponStore* run = RunSeams::weaponStore.Get();
            const int balance = run ? run->Balance() : 0;
            store->SetMoney(std::min(oldVersionMoneyCap, balance));
        }
        scores = 0;
    }
}

// Copies the statics and the live state of the player, barricade and spawners to the mode's keys,
// then saves once at the end. A part that is absent is skipped, which leaves its earlier stored
// value.
void SettingsStartGame::WriteRun(const std::string& history) {
    PlayerPrefsFile::SetInt(Key("_idGameLevel"), currentCorridor);
    PlayerPrefsFile::SetInt(Key("_numOfLives"), numLives);
    const IRunPlayer* player = RunSeams::player.Get();
    if (player) PlayerPrefsFile::SetInt(Key("_currentHealth"), player->CurrentHealth());
    if (const IRunBarricade* barricade = RunSeams::barricade.Get())
        PlayerPrefsFile::SetFloat(Key("_barricadeHealth"), barricade->CurrentHealth());
    if (const IRunSpawners* spawners = RunSeams::spawners.Get())
        PlayerPrefsFile::SetString(Key("_numZombies"), spawners->CurrentNum());
    PlayerPrefsFile::SetInt(Key("_kills"), kills);
    // Reads the old total and replaces it with the total plus the time since LoadScene set the
    // mark. LoadScene sets a new mark before the next level, so the same stretch is not added
    // again.
    PlayerPrefsFile::SetInt(Key("_timeLives"), TimeLives(Key("_timeLives")));
    PlayerPrefsFile::SetInt(Key("_scores"), scores);
    PlayerPrefsFile::SetInt(Key("_scoresBest"), scoresBest);
    PlayerPrefsFile::SetInt(Key("_allMoney"), allMoney);
    if (player) PlayerPrefsFile::SetInt(Key("_playerSkin"), player->Skin());
    // The history may come from the old key without a prefix, so it is written in every case.
    const std::string& version = Application::Version();
    // The history is a list joined by semicolons: "A" played under B becomes "A;B". A history that
    // already contains the current version is kept unchanged, so it does not grow at every level.
    if (history.empty()) PlayerPrefsFile::SetString(Key("_version"), version);
    else if (history.find(version) != std::string::npos) PlayerPrefsFile::SetString(Key("_version"), history);
    else PlayerPrefsFile::SetString(Key("_version"), history + ";" + version);
    // The store writes its balance, with the money of the level just played, as it loads:
    // it must be in the table before this save, the last one until the next level.
    if (IWeaponStore* store = storeWeapon.Get()) store->Load();
    // The result of the save decides whether the player sees the saved mark or the error text.
    DisplayStatusSave(PlayerPrefsFile::Save());
}

void SettingsStartGame::Start() { ShowScreen(); }

void SettingsStartGame::ShowScreen() {
    // Without a menu layer there is no switcher, and the screen then turns its own object on or
    // off.
    if (IScreenSwitcher* switcher = screenMenu.Get()) switcher->Show();
    else GetGameObject().SetActive(true);
}

void SettingsStartGame::CloseScreen() {
    if (IScreenSwitcher* switcher = screenMenu.Get()) switcher->Close();
    else GetGameObject().SetActive(false);
}

// Filled at each enabling, not just once, because money and chosen weapons can change in the store
// while this screen is closed.
void SettingsStartGame::OnEnable() { Display(); }

void SettingsStartGame::Display() {
    for (size_t i = 0; i < showImageNumLives.size(); ++i) {
        Image* icon = showImageNumLives[i].Get();
        if (!icon) continue;
        // Icon i stands for life i + 1, so 2 lives show icons 0 and 1 and hide the rest.
        icon->GetGameObject().SetActive(numLives >= static_cast<int>(i) + 1);
        // The last life is shown in red; the icon's own alpha is kept.
        if (i == 0 && numLives == 1) icon->color = {0.8f, 0.0f, 0.0f, icon->color.a};
    }
    IWeaponStore* store = storeWeapon.Get();
    SetText(numLivesText, std::to_string(numLives));
    if (store) SetText(moneyDisplay, store->GetMoney());
    currentGameLevel = currentCorridor;
    SetText(gameLevelDisplay, std::to_string(currentCorridor));
    SetText(scoresDisplay, std::to_string(scores));
    SetText(scoresBestText, std::to_string(scoresBest));
    // At health 0 the text keeps what it already shows. LoadRun sets 0 when no health is stored,
    // so a fresh run does not appear as a dead player.
    if (const IRunPlayer* player = RunSeams::player.Get(); player && player->CurrentHealth() != 0)
        SetText(healthPlayer, std::to_string(player->CurrentHealth()));
    if (const IRunBarricade* barricade = RunSeams::barricade.Get())
        SetText(healthBarricade, std::to_string(static_cast<int>(std::floor(barricade->CurrentHealth()))));
    if (const IRunSpawners* spawners = RunSeams::spawners.Get()) SetText(numZombies, spawners->CurrentNum());
    if (store) DisplayWeapons(*store);
}

void SettingsStartGame::DisplayWeapons(IWeaponStore& store) {
    const std::string main = store.SelectedMain();
    const std::string backup = store.SelectedBackup();
    Log::Info("selectedMain:" + main);
    Log::Info("selectedBackup:" + backup);
    if (Image* icon = imageMainWeapon.Get()) store.ShowWeaponIcon(main, *icon);
    if (Image* icon = imageBackupWeapon.Get()) {
        // An icon is shown for the backup only if there is one and it differs from the main
        // weapon, so the same weapon does not appear twice.
        const bool shown = !backup.empty() && backup != main;
        icon->GetGameObject().SetActive(shown);
        if (shown) store.ShowWeaponIcon(backup, *icon);
    }
}

void SettingsStartGame::LoadScene() {
    // Playing time is counted from here, so time spent on the start screen after this run was
    // written is not added to it.
    markStartTime = UnscaledSeconds();
    // Counts this start before the level loads and saves it at once, so it is kept even if the
    // level is never finished.
    PlayerPrefsFile::SetInt(Key("_countStart"), Mathf::AddClamped(PlayerPrefsFile::GetInt(Key("_countStart"), 0), 1));
    PlayerPrefsFile::Save();
    World::Current().RequestSceneLoad(sceneGameLevel);
}

// Leaves without writing the run. Clearing the mode makes the next start screen load from the
// store instead of writing these statics over it.
void SettingsStartGame::ExitMainMenu() {
    if (IRunPlayer* player = RunSeams::player.Get()) player->SetCurrentHealth(0);
    gameMode = NONE;
    World::Current().RequestSceneLoad(sceneMainMenu);
}

void SettingsStartGame::ExitMainMenu(Object* screenMenuObject) {
    if (screenMenuObject) {
        // A scene event may pass either a component or a game object; both lead to the object
        // whose name becomes the menu's default screen. Anything else just exits.
        const auto* component = dynamic_cast<const Component*>(screenMenuObject);
        const auto* object = component ? &component->GetGameObject()
                                       : dynamic_cast<const GameObject*>(screenMenuObject);
        IRunMenus* menus = object ? RunSeams::menus.Get() : nullptr;
        if (menus) menus->SetDefaultScreen(object->Name());
    }
    ExitMainMenu();
}

// A save is old only when there is both a list of accepted versions and a history, and the history
// contains neither the current version nor any on the list. Matching is by substring, so one
// accepted entry anywhere in the history is enough.
bool SettingsStartGame::VersionIsOld(const std::string& fileVersion) const {
    if (versions.empty() || fileVersion.empty()) return false;
    if (fileVersion.find(Application::Version()) != std::string::npos) return false;
    for (const std::string& valid : versions)
        if (fileVersion.find(valid) != std::string::npos) return false;
    return true;
}

void SettingsStartGame::DisplayStatusSave(bool status) {
    saved = status;
    Text* text = statusSaved.Get();
    // An active text means a status is already on display; only the saved flag is updated then,
    // and no second timer starts.
    if (!text || text->GetGameObject().ActiveSelf()) return;
    text->GetGameObject().SetActive(true);
    Invoke("UpdateStatusSave", 0.5f);
}

void SettingsStartGame::UpdateStatusSave() {
    Text* text = statusSaved.Get();
    if (!text) return;
    // The text itself tells the step. The first call, after 0.5 seconds, writes the mark and
    // doubles the font; the second, 1.5 seconds later, finds the mark and hides the text. After a
    // failed save no further call is scheduled, so the error stays visible.
    if (text->text == savedMark) {
        text->GetGameObject().SetActive(false);
    } else if (!saved) {
        text->text = saveError;
    } else {
        text->text = savedMark;
        text->fontSize *= 2;
        Invoke("UpdateStatusSave", 1.5f);
    }
}

// Saves once more so that table changes made since the last save reach the file when the screen
// goes.
void SettingsStartGame::OnDestroy() {
    if (IRunPlayer* player = RunSeams::player.Get()) player->ResetWeapon();
    PlayerPrefsFile::Save();
}

}  // namespace dh
