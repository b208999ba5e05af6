/*
 * Holds the operations that change a run and the start screen that loads, saves and shows it. The
 * static operations work on run values in memory, shared between scenes. On Awake the screen
 * compares the running mode with its own: a different mode means the run is read from the saved
 * table, the same mode means a return from a level, so memory is written to the table. GameOver
 * and ExitMainMenu set the mode to NONE, which makes the next start screen read again. Display
 * draws from the same shared values.
 */
#include "modes/SettingsStartGame.h"

#include <algorithm>
#include <cmath>

#include "modes/ZombieBarricade.h"
#include "modes/ZombiesInRoom.h"
#include "modes/decoration/BackgroundRandom.h"
#include "modes/decoration/SpriteRoomInfo.h"
#include "online/SendHighscores.h"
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
#include "player/Player.h"
#include "player/PlayerSkinSwitcher.h"
#include "run/DurationText.h"
#include "run/IWeaponStore.h"
#include "run/NumberText.h"
#include "run/PlayerPrefsFile.h"
#include "run/SimpleLocalisation.h"
#include "run/StatisticsGame.h"
#include "screens/StoreWeapons.h"
#include "screens/menus/GameResult.h"
#include "screens/menus/ScreenMenu.h"

namespace dh {

namespace {

// Every key of a run that ends with it, after the mode's name.
constexpr const char* runKeys[] = {"_numOfLives",      "_currentHealth", "_totalDamageHealth",
                                   "_barricadeHealth", "_numZombies",    "_idGameLevel",
                                   "_scores",          "_hash",          "_kills",
                                   "_deaths",          "_allMoney",      "_timeLives",
                                   "_version",         "_countStart"};

// Most money a player keeps when his save comes from a version no longer accepted.
constexpr int oldVersionMoneyCap = 1200;
constexpr float fullBarricade = 100.0f;

// A display that is not set is passed over, so a screen may leave out any of these texts.
void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// Must run before GameOver deletes the run's keys, since the version and the start count are read
// from the table here.
void CollectResultDetails(int seconds, int deaths) {
    using S = SendHighscores;
    S::AddonInfo("versions", PlayerPrefsFile::GetString(RunState::ModeKey("_version"), Application::Version()));
    S::AddonInfo("mode", RunState::GameMode());
    // Passes false whatever the player's language, unlike the time shown on the result screen.
    S::AddonInfo("time", DurationText::FullTime(seconds, false));
    S::AddonInfo("kills", std::to_string(RunState::Kills()));
    S::AddonInfo("money", std::to_string(RunState::AllMoney()));
    // First the corridor at which the run was loaded, then the one reached: loaded at 3 and ended
    // at 7 gives 3/7. A pair of zeros is not sent.
    const std::string corridor = std::to_string(RunState::StartLoadedCorridor()) + "/" +
                                 std::to_string(RunState::CurrentCorridor());
    if (corridor != "0/0") S::AddonInfo("corridor", corridor);
    S::AddonInfo("weapons", StoreWeapons::MainWeapon() + "/" + StoreWeapons::BackupWeapon());
    if (deaths != 0) S::AddonInfo("deaths", std::to_string(deaths));
    const int countStart = PlayerPrefsFile::GetInt(RunState::ModeKey("_countStart"), 1);
    if (countStart != 0) S::AddonInfo("countStart", std::to_string(countStart));
}

}  // namespace

// ExitMainMenu has two forms, and the cast picks the one taking an object. UpdateStatusSave is
// started by its name through Invoke, so the name here and the one there must stay the same.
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
    // The same sum goes to the store's balance and to the run's own tally of money.
    StoreWeapons::Money(Mathf::AddClamped(StoreWeapons::Money(), money));
    AllMoney() = Mathf::AddClamped(AllMoney(), money);
    Kills() = Mathf::AddClamped(Kills(), killsLevel);
    // Points are cut down to whole ones, so 2.7 adds 2.
    Scores() = Mathf::AddClamped(Scores(), Mathf::ClampToInt(std::floor(scoresLevel)));
    // Taken after the addition, so that the new score can itself become the best.
    ScoresBest() = std::max(ScoresBest(), Scores());
    StatisticsGame::UpdateData(Scores(), StoreWeapons::Money(), Kills());
}

int SettingsStartGame::NextCorridor() {
    SpriteRoomInfo::Reset();
    CurrentCorridor() = Mathf::AddClamped(CurrentCorridor(), 1);
    // Kept apart from the run's corridor because LoadRun starts it at 1 or more: a run at corridor
    // 0 has 1 here, and after this call they are 1 and 2.
    BackgroundRandom::Corridor() = Mathf::AddClamped(BackgroundRandom::Corridor(), 1);
    StatisticsGame::UpdateMaxLevel(GameMode(), CurrentCorridor());
    return CurrentCorridor();
}

// Ends the run whatever lives are left, as no death is counted.
void SettingsStartGame::GameOver(bool resetWeapon) { GameOver(resetWeapon, false); }

// A player's death costs one life, and the run goes on while lives remain: from 3 lives it drops
// to 2 and returns, from 1 it drops to 0 and the run is closed. Closing goes in a fixed order: the
// results are read and handed out, then the keys are deleted, then the shared values are cleared.
void SettingsStartGame::GameOver(bool resetWeapon, bool playerDeath) {
    int deaths = PlayerPrefsFile::GetInt(RunState::ModeKey("_deaths"), 0);
    if (playerDeath) {
        NumLives() = Mathf::AddClamped(NumLives(), -1);
        deaths = Mathf::AddClamped(deaths, 1);
        PlayerPrefsFile::SetInt(RunState::ModeKey("_deaths"), deaths);
        PlayerSkinSwitcher::SwitchSkin();
    }
    // Without a running mode there is nothing to close. As the mode is cleared at the end, a
    // repeated call stops here.
    if (GameMode() == NONE) return;
    if (playerDeath && NumLives() > 0) return;

    // The best score is not among the run's keys, so it outlives the deletion below.
    PlayerPrefsFile::SetInt(RunState::ModeKey("_scoresBest"), ScoresBest());
    const int seconds = RunState::TimeLives(RunState::ModeKey("_timeLives"));
    CollectResultDetails(seconds, deaths);
    SendHighscores::GameOver(Scores(), seconds, IdFormHigscores());
    GameResult::SetParametr("scores", std::to_string(Scores()));
    GameResult::SetParametr("timeLives", DurationText::FullTime(seconds, SimpleLocalisation::isRussia()));
    GameResult::SetParametr("kills", std::to_string(Kills()));
    // The name of the mode serves as the parameter's key, with the corridor reached as its value.
    GameResult::SetParametr(GameMode(), std::to_string(CurrentCorridor()));
    if (resetWeapon) StoreWeapons::Reset();
    for (const char* suffix : runKeys) PlayerPrefsFile::DeleteKey(RunState::ModeKey(suffix));
    // Awake prefers this key without a prefix to the mode's own, so leaving it would carry the
    // ended run's history into the next one.
    PlayerPrefsFile::DeleteKey("version");
    PlayerPrefsFile::Save();

    CurrentCorridor() = 0;
    Scores() = 0;
    BackgroundRandom::ResetSkin();
    SpriteRoomInfo::Reset();
    // Last, because the mode is used by the steps above. Kills, money and lives stay in memory
    // until LoadRun sets them anew.
    GameMode() = NONE;
}

// Winning level 4 records 5 as the highest level. The run itself is not closed here.
void SettingsStartGame::WinLevel(int level) {
    StatisticsGame::UpdateMaxLevel(GameMode(), level + 1);
    GameResult::SetParametr(resultWon, SimpleLocalisation::isRussia() ? "Уровень пройден" : "Level complete");
}

// --- start screen ---------------------------------------------------------------------

void SettingsStartGame::Awake() {
    // The store comes first: the listeners below and both LoadRun and WriteRun use it.
    FindStore();
    screenMenu = ScreenMenu::Of(GetGameObject());
    if (IWeaponStore* store = storeWeapon.Get()) {
        // The buttons belong to the store, so the listeners hold a Ref and do nothing once this
        // screen is gone.
        const Ref<SettingsStartGame> self(this);
        if (Button* show = store->ButtonShow())
            show->onClick.AddListener([self] {
                // Store and start screen take turns: opening the store closes this screen, closing
                // the store brings it back.
                if (self) self->CloseScreen();
            });
        if (Button* close = store->ButtonClose())
            close->onClick.AddListener([self] {
                if (self) self->ShowScreen();
            });
        if (weaponBayed) store->BuyAll();
    }

    const std::string history = PlayerPrefsFile::GetString("version", PlayerPrefsFile::GetString(Key("_version"), ""));
    Log::Info("version:" + history);
    // In the same mode, memory is newer than the table after a level, and reading would throw that
    // progress away.
    if (GameMode() != nameGameMode) LoadRun(history);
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

// Takes the first store met. Having none is only logged, and each later use checks for it.
void SettingsStartGame::FindStore() {
    World::Current().ForEachObject(
        [this](GameObject& o) {
            if (!storeWeapon) storeWeapon = o.GetComponent<IWeaponStore>();
        },
        true);
    if (!storeWeapon) Log::Warning("SettingsStartGame: no weapon store in the scene " + GetGameObject().Path());
}

void SettingsStartGame::LoadRun(const std::string& history) {
    // The start number is both the default and the ceiling: with 3 at the start, a missing key
    // gives 3 and a saved 5 also gives 3.
    NumLives() = std::min(PlayerPrefsFile::GetInt(Key("_numOfLives"), startNumLives), startNumLives);
    // A negative health from a damaged save means full health, as 0 does.
    Player::CurrentHealth() = std::max(0, PlayerPrefsFile::GetInt(Key("_currentHealth"), 0));
    GameMode() = nameGameMode;
    IdFormHigscores() = formHigscores;
    CurrentCorridor() = PlayerPrefsFile::GetInt(Key("_idGameLevel"), currentGameLevel);
    // Remembered apart from the current corridor, which moves on, for the result sent at the end
    // of the run.
    StartLoadedCorridor() = CurrentCorridor();
    Scores() = PlayerPrefsFile::GetInt(Key("_scores"), 0);
    Kills() = PlayerPrefsFile::GetInt(Key("_kills"), 0);
    AllMoney() = PlayerPrefsFile::GetInt(Key("_allMoney"), 0);
    ScoresBest() = PlayerPrefsFile::GetInt(Key("_scoresBest"), 0);
    // A damaged health line must not leave the barricade broken: it reads as whole.
    ZombieBarricade::CurrentHealth() =
        NumberText::ParseFloat(PlayerPrefsFile::GetString(Key("_barricadeHealth"), "")).value_or(fullBarricade);
    ZombiesInRoom::setCurrentNum(PlayerPrefsFile::GetString(Key("_numZombies"), ""));
    BackgroundRandom::Corridor() = std::max(1, CurrentCorridor());
    // The upper end is excluded, so the skin is 0 to 3; it counts only when none is saved.
    const int randomSkin = Random::Range(0, 4);
    PlayerSkinSwitcher::Current() = PlayerPrefsFile::GetInt(Key("_playerSkin"), randomSkin);
    SpriteRoomInfo::Reset();
    if (VersionIsOld(history)) {
        if (IWeaponStore* store = storeWeapon.Get()) {
            // Loaded before the cap, so that the cap works on the saved balance: 5000 becomes
            // 1200, while 900 stays.
            store->Load();
            store->SetMoney(std::min(oldVersionMoneyCap, StoreWeapons::Money()));
        }
        // Applies even without a store. The best score is left as it was read.
        Scores() = 0;
    }
}

// Copies the run from memory to the table on the return from a level. The values are only set one
// by one; the single Save at the end stores them, and its result goes to the status text.
void SettingsStartGame::WriteRun(const std::string& history) {
    PlayerPrefsFile::SetInt(Key("_idGameLevel"), CurrentCorridor());
    PlayerPrefsFile::SetInt(Key("_numOfLives"), NumLives());
    PlayerPrefsFile::SetInt(Key("_currentHealth"), Player::CurrentHealth());
    PlayerPrefsFile::SetFloat(Key("_barricadeHealth"), ZombieBarricade::CarriedHealth());
    PlayerPrefsFile::SetString(Key("_numZombies"), ZombiesInRoom::currentNum());
    PlayerPrefsFile::SetInt(Key("_kills"), Kills());
    PlayerPrefsFile::SetInt(Key("_timeLives"), RunState::TimeLives(Key("_timeLives")));
    PlayerPrefsFile::SetInt(Key("_scores"), Scores());
    PlayerPrefsFile::SetInt(Key("_scoresBest"), ScoresBest());
    PlayerPrefsFile::SetInt(Key("_allMoney"), AllMoney());
    PlayerPrefsFile::SetInt(Key("_playerSkin"), PlayerSkinSwitcher::Current());
    // The history may come from the old key without a prefix, so it is written in every case.
    const std::string& version = Application::Version();
    // The history collects every version the run was played with, joined by semicolons: 1.0
    // continued under 1.2 becomes 1.0;1.2. A version already in it is not added again.
    if (history.empty()) PlayerPrefsFile::SetString(Key("_version"), version);
    else if (history.find(version) != std::string::npos) PlayerPrefsFile::SetString(Key("_version"), history);
    else PlayerPrefsFile::SetString(Key("_version"), history + ";" + version);
    // The store writes its balance, with the money of the level just played, as it loads:
    // it must be in the table before this save, the last one until the next level.
    if (IWeaponStore* store = storeWeapon.Get()) store->Load();
    DisplayStatusSave(PlayerPrefsFile::Save());
}

void SettingsStartGame::Start() { ShowScreen(); }

// Uses the screen switcher if the object has one, otherwise turns the object itself on.
// CloseScreen mirrors this.
void SettingsStartGame::ShowScreen() {
    if (ScreenMenu* switcher = screenMenu.Get()) switcher->Show();
    else GetGameObject().SetActive(true);
}

void SettingsStartGame::CloseScreen() {
    if (ScreenMenu* switcher = screenMenu.Get()) switcher->Close();
    else GetGameObject().SetActive(false);
}

// Redraws at each enabling, so values that changed while the screen was hidden are shown anew.
void SettingsStartGame::OnEnable() { Display(); }

void SettingsStartGame::Display() {
    for (size_t i = 0; i < showImageNumLives.size(); ++i) {
        Image* icon = showImageNumLives[i].Get();
        if (!icon) continue;
        // Icon number i stands for life i + 1: with 2 lives the icons 0 and 1 are shown and the
        // rest hidden.
        icon->GetGameObject().SetActive(NumLives() >= static_cast<int>(i) + 1);
        // The last life turns red and keeps the icon's own transparency.
        if (i == 0 && NumLives() == 1) icon->color = {0.8f, 0.0f, 0.0f, icon->color.a};
    }
    IWeaponStore* store = storeWeapon.Get();
    SetText(numLivesText, std::to_string(NumLives()));
    if (store) SetText(moneyDisplay, store->GetMoney());
    currentGameLevel = CurrentCorridor();
    SetText(gameLevelDisplay, std::to_string(CurrentCorridor()));
    SetText(scoresDisplay, std::to_string(Scores()));
    SetText(scoresBestText, std::to_string(ScoresBest()));
    // Zero stands for full health, so it is not printed and the text stays as it is.
    if (Player::CurrentHealth() != 0) SetText(healthPlayer, std::to_string(Player::CurrentHealth()));
    // Only whole points are shown: 72.6 reads 72.
    SetText(healthBarricade, std::to_string(static_cast<int>(std::floor(ZombieBarricade::CarriedHealth()))));
    SetText(numZombies, ZombiesInRoom::currentNum());
    if (store) DisplayWeapons(*store);
}

void SettingsStartGame::DisplayWeapons(IWeaponStore& store) {
    const std::string main = store.SelectedMain();
    const std::string backup = store.SelectedBackup();
    Log::Info("selectedMain:" + main);
    Log::Info("selectedBackup:" + backup);
    if (Image* icon = imageMainWeapon.Get()) store.ShowWeaponIcon(main, *icon);
    if (Image* icon = imageBackupWeapon.Get()) {
        // A backup equal to the main weapon counts as none, so its icon is hidden instead of
        // showing the same weapon twice.
        const bool shown = !backup.empty() && backup != main;
        icon->GetGameObject().SetActive(shown);
        if (shown) store.ShowWeaponIcon(backup, *icon);
    }
}

void SettingsStartGame::LoadScene() {
    // Unscaled time, so pauses and slow motion do not shift the mark.
    MarkStartTime() = static_cast<int>(Time::unscaledTime);
    // A missing key counts as 0, so the first start of a run stores 1.
    PlayerPrefsFile::SetInt(Key("_countStart"), Mathf::AddClamped(PlayerPrefsFile::GetInt(Key("_countStart"), 0), 1));
    PlayerPrefsFile::Save();
    World::Current().RequestSceneLoad(sceneGameLevel);
}

// Clears health and mode in memory only. With the mode at NONE the next start screen reads the run
// from the table, so the zero health is not written over the saved one.
void SettingsStartGame::ExitMainMenu() {
    Player::CurrentHealth() = 0;
    GameMode() = NONE;
    World::Current().RequestSceneLoad(sceneMainMenu);
}

// Accepts either a component or an object, and the object's name becomes the default screen of the
// menu. With null or another kind of object the default stays and only the exit happens.
void SettingsStartGame::ExitMainMenu(Object* screenMenuObject) {
    if (screenMenuObject) {
        const auto* component = dynamic_cast<const Component*>(screenMenuObject);
        const auto* object = component ? &component->GetGameObject()
                                       : dynamic_cast<const GameObject*>(screenMenuObject);
        if (object) ScreenMenu::ScreenNameDefault() = object->Name();
    }
    ExitMainMenu();
}

// Old means that the history names neither the current version nor one of the accepted ones. With
// 1.2 and 1.3 accepted, 1.0;1.1 is old unless the game itself is one of these, while 1.0;1.2 is
// not.
bool SettingsStartGame::VersionIsOld(const std::string& fileVersion) const {
    // An empty history belongs to a run with no saved version, which must not lose money or
    // scores.
    if (versions.empty() || fileVersion.empty()) return false;
    if (fileVersion.find(Application::Version()) != std::string::npos) return false;
    for (const std::string& valid : versions)
        if (fileVersion.find(valid) != std::string::npos) return false;
    return true;
}

void SettingsStartGame::DisplayStatusSave(bool status) {
    // Stored before the check below, so a status already on its way shows the latest result.
    saved = status;
    Text* text = statusSaved.Get();
    // A visible text means that a sequence is running or an error is shown; no second one is
    // started.
    if (!text || text->GetGameObject().ActiveSelf()) return;
    text->GetGameObject().SetActive(true);
    Invoke("UpdateStatusSave", 0.5f);
}

// Called in steps. Half a second after the text appears, a good save changes it to the mark and
// calls again 1.5 seconds later, when the mark is recognised and the text hidden. After a failed
// save the error stays, as no further call is made.
void SettingsStartGame::UpdateStatusSave() {
    Text* text = statusSaved.Get();
    if (!text) return;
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

// Runs whichever way the screen is left. ExitMainMenu does not save by itself, so on that way this
// is the save that counts.
void SettingsStartGame::OnDestroy() {
    Player::ResetWeapon();
    PlayerPrefsFile::Save();
}

}  // namespace dh
