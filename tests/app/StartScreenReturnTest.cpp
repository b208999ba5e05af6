#include <climits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "modes/ManagerZombies.h"
#include "modes/SettingsStartGame.h"
#include "platform/core/World.h"
#include "run/PlayerPrefsFile.h"
#include "screens/StoreWeapons.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// The shipped start screen of the room mode, a level started from it and ended as the room
// mode ends one, and the return to the start screen that writes the run.
class StartScreenReturnTest : public GameFixture {
protected:
    void LoadStartScreen() {
        ASSERT_TRUE(world->LoadScene("room_start"));
        Step(2);
    }
    bool InStartScreen() const { return scenes.back() == "room_start"; }
    bool InLevel() const { return !InStartScreen() && scenes.back() != "room_level"; }

    // Starts the level, plays a second of it, ends it with `kills` and `money` and goes back.
    void PlayLevel(int kills, int money) {
        Press("Canvas/Start Screen/Start");
        for (int f = 0; f < 600 && !InLevel(); ++f) Step();
        ASSERT_TRUE(InLevel()) << scenes.back();
        Step(60);
        aliveInLevel = ManagerZombies::AliveSceneTotal();
        SettingsStartGame::NextCorridor();
        SettingsStartGame::ResultGame(kills, 5.5f, money);
        World::Current().RequestSceneLoad("room_start");
        for (int f = 0; f < 10 && !InStartScreen(); ++f) Step();
        ASSERT_TRUE(InStartScreen());
    }

    // What the save file holds now, as a restart after the process was killed reads it.
    static int SavedInt(const std::string& key) {
        PlayerPrefsFile::Reset();
        return PlayerPrefsFile::GetInt(key, -1);
    }
    static std::string SavedString(const std::string& key) {
        PlayerPrefsFile::Reset();
        return PlayerPrefsFile::GetString(key, "<none>");
    }

    int aliveInLevel = 0;
};

TEST_F(StartScreenReturnTest, TheLevelsMoneyIsInTheFileAsSoonAsTheStartScreenIsBack) {
    PlayerPrefsFile::SetInt("money", 100);
    PlayerPrefsFile::Save();
    LoadStartScreen();
    PlayLevel(4, 30);
    EXPECT_EQ(StoreWeapons::Money(), 130);
    EXPECT_EQ(SavedInt("money"), 130);
    EXPECT_EQ(SavedInt("room_allMoney"), 30);
    EXPECT_EQ(SavedInt("room_kills"), 4);
    EXPECT_EQ(SavedInt("statisticTotalMoney"), 130);
}

// A save's version history, kept under the old key without the mode's prefix or under the
// mode's own, and what the mode's key must hold after the return (this build is 1.4).
struct History {
    const char* name;
    const char* key;
    const char* stored;
    const char* expected;
};
void PrintTo(const History& h, std::ostream* out) { *out << h.name; }

class VersionHistoryTest : public StartScreenReturnTest, public ::testing::WithParamInterface<History> {};

TEST_P(VersionHistoryTest, IsWrittenUnderTheModesKeyOnTheReturn) {
    const History& h = GetParam();
    if (*h.key) PlayerPrefsFile::SetString(h.key, h.stored);
    PlayerPrefsFile::Save();
    LoadStartScreen();
    PlayLevel(1, 5);
    EXPECT_EQ(SavedString("room_version"), h.expected);
}

INSTANTIATE_TEST_SUITE_P(Saves, VersionHistoryTest,
                         ::testing::Values(History{"None", "", "", "1.4"},
                                           History{"OldKeyWithThisVersion", "version", "1.3;1.4", "1.3;1.4"},
                                           History{"OldKeyWithoutThisVersion", "version", "1.2", "1.2;1.4"},
                                           History{"OwnKeyWithThisVersion", "room_version", "1.1;1.4", "1.1;1.4"},
                                           History{"OwnKeyWithoutThisVersion", "room_version", "1.1", "1.1;1.4"}),
                         [](const ::testing::TestParamInfo<History>& saved) { return std::string(saved.param.name); });

// A saved number at an end of the int range, and what the file holds after a level that
// adds to it (3 kills, 5.5 points, 20 money, one corridor, a second of play).
struct Edge {
    const char* name;
    const char* key;
    int stored;
    int expected;
};
void PrintTo(const Edge& e, std::ostream* out) { *out << e.name; }

class RunAtTheIntEdgesTest : public StartScreenReturnTest, public ::testing::WithParamInterface<Edge> {};

TEST_P(RunAtTheIntEdgesTest, SumsStopAtTheEndInsteadOfWrapping) {
    const Edge& e = GetParam();
    PlayerPrefsFile::SetInt(e.key, e.stored);
    PlayerPrefsFile::Save();
    LoadStartScreen();
    PlayLevel(3, 20);
    EXPECT_GT(aliveInLevel, 0);
    EXPECT_GE(StoreWeapons::Money(), 20);
    EXPECT_EQ(SavedInt(e.key), e.expected);
}

INSTANTIATE_TEST_SUITE_P(Saves, RunAtTheIntEdgesTest,
                         ::testing::Values(Edge{"Money", "money", INT_MAX, INT_MAX},
                                           Edge{"RunMoney", "room_allMoney", INT_MAX, INT_MAX},
                                           Edge{"Kills", "room_kills", INT_MAX, INT_MAX},
                                           Edge{"Scores", "room_scores", INT_MAX, INT_MAX},
                                           Edge{"TimeLives", "room_timeLives", INT_MAX, INT_MAX},
                                           Edge{"CountStart", "room_countStart", INT_MAX, INT_MAX},
                                           Edge{"LastCorridor", "room_idGameLevel", INT_MAX, INT_MAX},
                                           Edge{"FirstCorridor", "room_idGameLevel", INT_MIN, INT_MIN + 1},
                                           Edge{"TotalMoney", "statisticTotalMoney", INT_MAX, INT_MAX},
                                           Edge{"TotalKills", "statisticTotalKills", INT_MAX, INT_MAX},
                                           Edge{"TotalTime", "statisticTotalTime", INT_MAX, INT_MAX}),
                         [](const ::testing::TestParamInfo<Edge>& saved) { return std::string(saved.param.name); });

}  // namespace
}  // namespace dh::test
