#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "run/RunState.h"

namespace dh {

class Button;
class IWeaponStore;
class Image;
class ScreenMenu;
class Text;

// A mode's start screen, which loads the run from the save store on the first visit and
// writes it back on every return from a level, and the run's result and game over. The
// run's plain state is RunState's, read through this name as well by the modes.
class SettingsStartGame : public Behaviour, public RunState {
public:
    static constexpr const char* savedMark = "✓";
    // The result value that names a won level; the result screen shows it as its title.
    static constexpr const char* resultWon = "won";
    static constexpr const char* saveError = "Error 1486: Could not execute writing a file to your device";

    // --- run operations --------------------------------------------------------------
    // A level ended: adds its money, kills and whole score to the run.
    static void ResultGame(int killsLevel, float scoresLevel, int money);
    static int NextCorridor();
    // The room or corridor the run stands in as the player counts them, from 1.
    static int LevelReached();
    static void GameOver(bool resetWeapon, bool playerDeath);
    static void GameOver(bool resetWeapon);
    // A level of a one-level mode won: the next level opens and the result says it was won.
    static void WinLevel(int level);

    // --- start screen (scene data) ---------------------------------------------------
    std::string nameGameMode;
    std::string formHigscores;
    std::vector<std::string> versions;
    int startNumLives = 3;
    int currentGameLevel = 0;
    bool weaponBayed = false;
    std::string sceneGameLevel;
    std::string sceneMainMenu;
    Ref<Button> buttonStartGame;
    Ref<Button> buttonMainMenu;
    Ref<Image> imageMainWeapon;
    Ref<Image> imageBackupWeapon;
    Ref<Text> moneyDisplay;
    Ref<Text> gameLevelDisplay;
    Ref<Text> scoresDisplay;
    Ref<Text> scoresBestText;
    Ref<Text> healthPlayer;
    Ref<Text> numLivesText;
    Ref<Text> healthBarricade;
    Ref<Text> numZombies;
    Ref<Text> statusSaved;
    std::vector<Ref<Image>> showImageNumLives;

    // --- start screen (runtime) ------------------------------------------------------
    Ref<IWeaponStore> storeWeapon;
    Ref<ScreenMenu> screenMenu;
    bool saved = false;

    static void Reflect(TypeBuilder<SettingsStartGame>& t);

    // Start button: stamps the start time, counts the start, saves, loads the level.
    void LoadScene();
    void ExitMainMenu();
    // With a screen object: the main menu opens that screen; null acts as ExitMainMenu().
    void ExitMainMenu(Object* screenMenuObject);
    bool VersionIsOld(const std::string& fileVersion) const;
    void DisplayStatusSave(bool status);
    // The timed follow-up of DisplayStatusSave.
    void UpdateStatusSave();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string Key(const char* suffix) const { return nameGameMode + suffix; }
    void FindStore();
    void LoadRun(const std::string& history);
    void WriteRun(const std::string& history);
    void ShowScreen();
    void CloseScreen();
    void Display();
    void DisplayWeapons(IWeaponStore& store);
};

}  // namespace dh
