#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "run/IWeaponStore.h"
#include "run/RunSeams.h"

namespace dh::test {

// Reset only counts the call and leaves the balance and weapons as they were, so a test can still
// see the values from before it.
struct StoreDouble : IRunWeaponStore {
    int balance = 0;
    std::string mainWeapon, backupWeapon;
    int resets = 0;
    int Balance() const override { return balance; }
    void SetBalance(int value) override { balance = value; }
    std::string MainWeapon() const override { return mainWeapon; }
    std::string BackupWeapon() const override { return backupWeapon; }
    void Reset() override { ++resets; }
};

// Health and skin behave as simple storage, while SwitchSkin and ResetWeapon are only counted:
// SwitchSkin does not change skin.
struct PlayerDouble : IRunPlayer {
    int health = 0;
    // Starts at -1, so a skin of 0 written by the run can be told from no write at all.
    int skin = -1;
    int skinSwitches = 0;
    int weaponResets = 0;
    int CurrentHealth() const override { return health; }
    void SetCurrentHealth(int value) override { health = value; }
    int Skin() const override { return skin; }
    void SetSkin(int value) override { skin = value; }
    void SwitchSkin() override { ++skinSwitches; }
    void ResetWeapon() override { ++weaponResets; }
};

// The two resets are counted separately and do not touch corridor, which changes only through its
// setter or by direct assignment.
struct DecorationsDouble : IRunDecorations {
    int roomInfoResets = 0;
    int skinResets = 0;
    int corridor = 0;
    void ResetRoomInfo() override { ++roomInfoResets; }
    void ResetBackgroundSkin() override { ++skinResets; }
    int BackgroundCorridor() const override { return corridor; }
    void SetBackgroundCorridor(int value) override { corridor = value; }
};

// Both lists grow in call order and keep duplicates, so a test can check the order and the number
// of calls as well as their values.
struct HighscoresDouble : IRunHighscores {
    // One GameOver call with its three arguments, the form id held as a copy.
    struct Submission {
        int scores;
        int totalTime;
        std::string idForm;
    };
    std::vector<std::pair<std::string, std::string>> details;
    std::vector<Submission> submissions;
    void AddonInfo(const std::string& name, const std::string& value) override { details.emplace_back(name, value); }
    void GameOver(int scores, int totalTime, const std::string& idForm) override {
        submissions.push_back({scores, totalTime, idForm});
    }
};

struct MenusDouble : IRunMenus {
    // Each call adds an entry, even for a name already present; nothing is replaced as it would be
    // in a map.
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string defaultScreen;
    // While true, AddScreenSwitcher attaches a FakeScreenSwitcher to the given screen; false makes
    // it return null.
    bool addSwitchers = true;
    void SetParametr(const std::string& name, const std::string& value) override {
        parameters.emplace_back(name, value);
    }
    void SetDefaultScreen(const std::string& name) override { defaultScreen = name; }
    IScreenSwitcher* AddScreenSwitcher(GameObject& screen) override;
};

struct BarricadeDouble : IRunBarricade {
    // Starts below zero, so a health of 0 set by the run is distinct from the untouched state.
    float health = -1;
    float CurrentHealth() const override { return health; }
    void SetCurrentHealth(float value) override { health = value; }
};

struct SpawnersDouble : IRunSpawners {
    // Kept as text exactly as given; the double neither parses nor checks it.
    std::string left;
    std::string CurrentNum() const override { return left; }
    void SetCurrentNum(const std::string& text) override { left = text; }
};

// Every seam of the run filled with a recording double while this object lives.
struct RunDoubles {
    RunDoubles();
    ~RunDoubles();
    // The seams hold the addresses of this object's members. A copy would not be what the seams
    // point at, yet its destructor would empty them.
    RunDoubles(const RunDoubles&) = delete;
    RunDoubles& operator=(const RunDoubles&) = delete;
    // Every double back to its first state.
    void Clear();

    StoreDouble store;
    PlayerDouble player;
    DecorationsDouble decorations;
    HighscoresDouble highscores;
    MenusDouble menus;
    BarricadeDouble barricade;
    SpawnersDouble spawners;
};

// A screen switcher that shows and hides its own object and counts the calls.
class FakeScreenSwitcher : public Behaviour, public IScreenSwitcher {
public:
    int shows = 0;
    int closes = 0;
    void Show() override;
    void Close() override;
    void CloseBack() override;
};

// A weapon store whose balance lives in the store seam and whose calls are recorded.
class FakeWeaponStore : public Behaviour, public IWeaponStore {
public:
    Ref<Button> buttonShow;
    Ref<Button> buttonClose;
    std::string selectedMain;
    std::string selectedBackup;
    std::string idStore;
    // Doubles as the guard in Load: a value above zero stops the saved balance from being read
    // again.
    int loads = 0;
    int buyAlls = 0;
    std::vector<std::pair<std::string, std::string>> iconsShown;  // weapon id, image object name

    static void Reflect(TypeBuilder<FakeWeaponStore>& t);

    // Null when no button was assigned to the Ref, so callers have to cope with a store that has
    // no buttons.
    Button* ButtonShow() const override { return buttonShow.Get(); }
    Button* ButtonClose() const override { return buttonClose.Get(); }
    void Load() override;
    // Records the request only; neither the balance nor the selected weapons change.
    void BuyAll() override { ++buyAlls; }
    void SetMoney(int value) override;
    std::string GetMoney() override;
    std::string SelectedMain() override { return selectedMain; }
    std::string SelectedBackup() override { return selectedBackup; }
    void ShowWeaponIcon(const std::string& id, Image& image) override;
};

// Has to run before FakeScreenSwitcher or FakeWeaponStore is looked up by its registered name.
void RegisterRunDoubles();

}  // namespace dh::test
