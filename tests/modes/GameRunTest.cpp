/*
 * Tests the bookkeeping of a run, which lives partly in static fields and partly in save keys
 * prefixed with the mode's name. A level's result adds to the totals, a death takes a life, and
 * the end of the run hands the totals to the highscore form and the result screen before clearing
 * them. The tests put the run and its partners into a known state, call one step and compare both
 * sides. Several then call Restart to see what really reached the disk, as opposed to keys that
 * were only set in memory.
 */
#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "modes/SettingsStartGame.h"
#include "modes/decoration/BackgroundRandom.h"
#include "modes/decoration/SpriteRoomInfo.h"
#include "online/Highscores.h"
#include "online/PlayerPrefs.h"
#include "online/SendHighscores.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "player/PlayerSkinSwitcher.h"
#include "run/PlayerPrefsFile.h"
#include "run/StatisticsGame.h"
#include "screens/StoreWeapons.h"
#include "screens/menus/GameResult.h"
#include "tests/modes/RunModesFixture.h"

namespace dh::test {
namespace {

using Run = SettingsStartGame;
using Details = std::vector<std::pair<std::string, std::string>>;

// The keys that must disappear when a run ends. The best score and the player's skin are left out
// on purpose, as they outlive the run.
const std::vector<std::string> runSuffixes = {"_numOfLives",      "_currentHealth", "_totalDamageHealth",
                                              "_barricadeHealth", "_numZombies",    "_idGameLevel",
                                              "_scores",          "_hash",          "_kills",
                                              "_deaths",          "_allMoney",      "_timeLives",
                                              "_version",         "_countStart"};

std::string RoomKey(const std::string& suffix) {
    std::string key = "room";
    key += suffix;
    return key;
}

// "key: value," pairs as the highscore form collects them.
Details SubmittedDetails() {
    Details details;
    std::stringstream list(SendHighscores::AddonInfo());
    std::string item;
    while (std::getline(list, item, ',')) {
        const size_t colon = item.find(": ");
        if (colon != std::string::npos) details.emplace_back(item.substr(0, colon), item.substr(colon + 2));
    }
    return details;
}

// A slot with an empty name is unused, so the result holds only the slots that were filled, in
// their order.
Details ResultParameters() {
    Details parameters;
    for (const ParameterOfResult& slot : GameResult::Parameters())
        if (!slot.name.empty()) parameters.emplace_back(slot.name, slot.value);
    return parameters;
}

class GameRunTest : public RunModesFixture {
protected:
    void SetUp() override {
        RunModesFixture::SetUp();
        ClearPartners();
    }
    // The partners of the run in a known state: a remembered room, a chosen background
    // and the result screen's slots.
    static void ClearPartners() {
        // One record and skin 2 are deliberately not the cleared values; otherwise the checks that
        // a run's end empties the list and sets the skin to -1 would prove nothing.
        SpriteRoomInfo::Objects().assign(1, SpriteRoomInfo{});
        BackgroundRandom::SelectedSkin() = 2;
        GameResult::Parameters().clear();
        GameResult::SetLengthParameters(GameResult::defaultLength);
        SendHighscores::AddonInfo().clear();
        SendHighscores::IdForm().clear();
        PlayerPrefs::DeleteKey("highscoresTotalTime");
        PlayerSkinSwitcher::Current() = 0;
    }

    // An active run of mode "room" with every run key in the save store.
    void StartRun(int lives) {
        Run::GameMode() = "room";
        Run::NumLives() = lives;
        Run::IdFormHigscores() = "form-room";
        Run::CurrentCorridor() = 7;
        Run::StartLoadedCorridor() = 3;
        Run::Scores() = 120;
        Run::ScoresBest() = 150;
        Run::Kills() = 40;
        Run::AllMoney() = 900;
        Run::MarkStartTime() = 10;
        // Gives each run key some value first, so that its later removal can be seen; the lines
        // below replace those whose values matter.
        for (const std::string& suffix : runSuffixes) PlayerPrefsFile::SetInt(RoomKey(suffix), 1);
        PlayerPrefsFile::SetInt("room_timeLives", 100);
        PlayerPrefsFile::SetInt("room_deaths", 0);
        PlayerPrefsFile::SetString("room_version", "1.0;1.1");
        PlayerPrefsFile::SetInt("room_countStart", 4);
        PlayerPrefsFile::SetInt("room_playerSkin", 2);
        PlayerPrefsFile::SetString("version", "old");
        // Belongs to another mode and must survive the end of this run.
        PlayerPrefsFile::SetInt("other_numOfLives", 2);
        StoreWeapons::MainWeapon() = "ak";
        StoreWeapons::BackupWeapon() = "pm";
    }
};

// Each level's score is rounded down before it is added: 2.7 twice gives 2 + 2 = 4, not 5 from the
// sum of 5.4. Kills and money are plain sums, and the money also goes to the store, 50 + 15 = 65.
TEST_F(GameRunTest, ResultGameAddsWholeScoresMoneyAndKills) {
    Run::GameMode() = "room";
    StoreWeapons::Money(50);
    Run::ResultGame(3, 2.7f, 10);
    Run::ResultGame(2, 2.7f, 5);
    EXPECT_EQ(Run::Scores(), 4);
    EXPECT_EQ(Run::ScoresBest(), 4);
    EXPECT_EQ(Run::Kills(), 5);
    EXPECT_EQ(Run::AllMoney(), 15);
    EXPECT_EQ(StoreWeapons::Money(), 65);
    // The lifetime statistics saw the run's totals at both level ends.
    EXPECT_EQ(StatisticsGame::GetMaxScores(), 4);
    // The statistics add running totals, not the gains of each level: the store's balance was 60
    // and then 65, and the run's kills were 3 and then 5.
    EXPECT_EQ(StatisticsGame::GetTotalMoney(), 60 + 65);
    EXPECT_EQ(StatisticsGame::GetTotalKills(), 3 + 5);

    Run::ScoresBest() = 100;
    // Rounding down takes -0.5 to -1, so the score drops from 4 to 3. The best score of 100 is not
    // lowered with it.
    Run::ResultGame(0, -0.5f, 0);  // negative scores round down too
    EXPECT_EQ(Run::Scores(), 3);
    EXPECT_EQ(Run::ScoresBest(), 100);
}

// The fixture leaves one room record behind, so the empty list shows that a new corridor forgets
// the looks of the old one.
TEST_F(GameRunTest, NextCorridorAdvancesBothCountersAndRecordsTheMaximum) {
    Run::GameMode() = "room";
    Run::CurrentCorridor() = 4;
    BackgroundRandom::Corridor() = 4;
    EXPECT_EQ(Run::NextCorridor(), 5);
    EXPECT_EQ(Run::CurrentCorridor(), 5);
    EXPECT_EQ(BackgroundRandom::Corridor(), 5);
    EXPECT_TRUE(SpriteRoomInfo::Objects().empty());
    EXPECT_EQ(PlayerPrefsFile::GetInt("statisticMax.room"), 5);
}

// Although resetting the weapons is asked for, they stay, because that only takes effect when the
// run ends. The death still counts: one life less, one more in room_deaths and the next player
// skin.
TEST_F(GameRunTest, DeathWithLivesLeftKeepsTheRun) {
    StartRun(2);
    Run::GameOver(true, true);
    EXPECT_EQ(Run::NumLives(), 1);
    EXPECT_EQ(Run::GameMode(), "room");
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_deaths"), 1);
    EXPECT_EQ(PlayerSkinSwitcher::Current(), 1);
    for (const std::string& suffix : runSuffixes) EXPECT_TRUE(PlayerPrefsFile::HasKey(RoomKey(suffix))) << suffix;
    EXPECT_TRUE(SendHighscores::IdForm().empty());
    EXPECT_TRUE(ResultParameters().empty());
    EXPECT_EQ(StoreWeapons::MainWeapon(), "ak");
    EXPECT_FALSE(std::filesystem::exists(SavePath()));  // nothing is saved yet
}

// A run ends when the last life is lost or when the level ends without the player's death. Only a
// death takes a life, so the other two cases keep their 3 and 2 lives.
TEST_F(GameRunTest, RunEndsOnLastDeathOrWithoutADeath) {
    struct Case {
        const char* what;
        int lives;
        bool resetWeapon;
        bool playerDeath;
        int livesAfter;
    };
    const Case cases[] = {
        {"last life lost", 1, true, true, 0},
        {"barricade falls with lives left", 3, false, false, 3},
        {"crowd mode ends with weapons reset", 2, true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        ClearPartners();
        StartRun(c.lives);
        // The fraction is dropped, so the clock counts as 70 seconds in the sum below.
        Time::unscaledTime = 70.9f;
        Run::GameOver(c.resetWeapon, c.playerDeath);

        // Kills and money keep their values after the run, while mode, corridor and score are
        // reset. The weapons go only if the caller asked for it.
        EXPECT_EQ(Run::GameMode(), Run::NONE);
        EXPECT_EQ(Run::NumLives(), c.livesAfter);
        EXPECT_EQ(Run::CurrentCorridor(), 0);
        EXPECT_EQ(Run::Scores(), 0);
        EXPECT_EQ(Run::Kills(), 40);
        EXPECT_EQ(Run::AllMoney(), 900);
        EXPECT_EQ(StoreWeapons::MainWeapon(), c.resetWeapon ? "" : "ak");
        EXPECT_EQ(BackgroundRandom::SelectedSkin(), -1);
        EXPECT_TRUE(SpriteRoomInfo::Objects().empty());

        // Saved: the file holds the surviving keys and none of the run's.
        Restart();
        for (const std::string& suffix : runSuffixes) EXPECT_FALSE(PlayerPrefsFile::HasKey(RoomKey(suffix))) << suffix;
        EXPECT_FALSE(PlayerPrefsFile::HasKey("version"));
        EXPECT_EQ(PlayerPrefsFile::GetInt("room_scoresBest"), 150);
        EXPECT_EQ(PlayerPrefsFile::GetInt("room_playerSkin"), 2);
        EXPECT_EQ(PlayerPrefsFile::GetInt("other_numOfLives"), 2);

        // 100 stored seconds + 70 now - 10 at the level start.
        EXPECT_EQ(Highscores::Scores(), 120);
        EXPECT_EQ(SendHighscores::TimeGame(), 160);
        EXPECT_EQ(SendHighscores::IdForm(), "form-room");
        Details expected = {{"versions", "1.0;1.1"}, {"mode", "room"},    {"time", "2 min. 40 sec."}, {"kills", "40"},
                            {"money", "900"},        {"corridor", "3/7"}, {"weapons", "ak/pm"}};
        // room_deaths starts at 0 and the fatal death makes it 1. Without a death it stays 0, and
        // the entry is left out. It has to be added before countStart, since the order is
        // compared.
        if (c.playerDeath) expected.emplace_back("deaths", "1");
        expected.emplace_back("countStart", "4");
        EXPECT_EQ(SubmittedDetails(), expected);
        EXPECT_EQ(ResultParameters(),
                  (Details{{"scores", "120"}, {"timeLives", "2 мин. 40 сек."}, {"kills", "40"}, {"room", "7"}}));
    }
}

// A missing start count is reported as 1, whereas a stored 0 drops the entry. The corridor entry
// is dropped when both corridors are 0, but 0/2 is kept. The weapons entry remains as a bare slash
// even with no weapons, and a missing version is replaced by the application's own.
TEST_F(GameRunTest, ResultDetailsLeaveOutEmptyEntries) {
    struct Case {
        const char* what;
        int storedDeaths;  // before the fatal death
        int startCorridor, corridor;
        int countStart;  // -1: no key
        bool version;
        Details expectedTail;
    };
    const std::string appVersion = Application::Version();
    const Case cases[] = {
        {"ten deaths in all",
         9,
         0,
         2,
         -1,
         true,
         {{"corridor", "0/2"}, {"weapons", "/"}, {"deaths", "10"}, {"countStart", "1"}}},
        {"no corridor, no start count", 0, 0, 0, 0, false, {{"weapons", "/"}, {"deaths", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        ClearPartners();
        Run::GameMode() = "room";
        Run::NumLives() = 1;
        Run::StartLoadedCorridor() = c.startCorridor;
        Run::CurrentCorridor() = c.corridor;
        // The fatal death is added to this number: 9 becomes 10, and 0 becomes 1.
        PlayerPrefsFile::SetInt("room_deaths", c.storedDeaths);
        if (c.countStart >= 0) PlayerPrefsFile::SetInt("room_countStart", c.countStart);
        if (c.version) PlayerPrefsFile::SetString("room_version", "0.5");
        Run::GameOver(false, true);
        const Details details = SubmittedDetails();
        ASSERT_FALSE(details.empty());
        EXPECT_EQ(details[0], (std::pair<std::string, std::string>{"versions", c.version ? "0.5" : appVersion}));
        // What follows the run's totals; an empty entry (here the time) is dropped by the form.
        auto money = std::find_if(details.begin(), details.end(), [](const auto& d) { return d.first == "money"; });
        // Must stop the test here, because money + 1 would step past the end of the list if the
        // entry were not found.
        ASSERT_NE(money, details.end());
        const Details tail(money + 1, details.end());
        EXPECT_EQ(tail, c.expectedTail);
    }
}

// With no active mode nothing is submitted, and neither keys nor weapons are cleared. A death
// still takes a life and changes the skin; the second call reports no death and changes neither.
TEST_F(GameRunTest, GameOverOutsideARunOnlyCountsTheDeath) {
    Run::NumLives() = 2;
    StoreWeapons::MainWeapon() = "ak";
    PlayerPrefsFile::SetInt("room_scores", 5);
    Run::GameOver(true, true);
    EXPECT_EQ(Run::NumLives(), 1);
    EXPECT_EQ(PlayerSkinSwitcher::Current(), 1);
    EXPECT_TRUE(PlayerPrefsFile::HasKey("room_scores"));
    EXPECT_TRUE(SendHighscores::IdForm().empty());
    EXPECT_EQ(StoreWeapons::MainWeapon(), "ak");
    Run::GameOver(true);
    EXPECT_EQ(Run::NumLives(), 1);
    EXPECT_TRUE(SendHighscores::IdForm().empty());
}

// The life is taken and saved as soon as focus is lost. PauseGame remembers that this was done, so
// a repeated loss takes no second life and a repeated return gives none extra.
TEST_F(GameRunTest, FocusLossCostsOneLifeAndItsReturnGivesItBack) {
    StartRun(3);
    Run::ApplicationFocus(false);  // focus lost
    Run::ApplicationFocus(false);  // and the pause that follows
    EXPECT_EQ(Run::NumLives(), 2);
    EXPECT_TRUE(Run::PauseGame());
    Restart();
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_numOfLives"), 2);  // on disk: closing now costs the life

    Run::ApplicationFocus(true);
    Run::ApplicationFocus(true);
    EXPECT_EQ(Run::NumLives(), 3);
    EXPECT_FALSE(Run::PauseGame());
    Restart();
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_numOfLives"), 3);
}

// No life is taken without a run, and no key is written for one.
TEST_F(GameRunTest, FocusChangesOutsideARunDoNothing) {
    Run::NumLives() = 3;
    Run::ApplicationFocus(false);
    EXPECT_EQ(Run::NumLives(), 3);
    EXPECT_FALSE(Run::PauseGame());
    EXPECT_FALSE(PlayerPrefsFile::HasKey("none_numOfLives"));
}

// The new count is in the store's memory at once, but reaches the disk only with a later save.
TEST_F(GameRunTest, AddLiveWritesTheKeyWithoutSaving) {
    StartRun(1);
    Run::AddLive();
    EXPECT_EQ(Run::NumLives(), 2);
    EXPECT_EQ(PlayerPrefsFile::GetInt("room_numOfLives"), 2);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

// The argument is the complete key, not a mode name; -1 means that no level was stored.
TEST_F(GameRunTest, CurrentLevelDefaultsToMinusOne) {
    EXPECT_EQ(Run::CurrentLevel("room.level"), -1);
    PlayerPrefsFile::SetInt("room.level", 4);
    EXPECT_EQ(Run::CurrentLevel("room.level"), 4);
}

}  // namespace
}  // namespace dh::test
