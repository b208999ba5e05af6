/*
 * Checks how lifetime statistics are kept in the stored preferences: kills and money add up, the
 * best score and the best level per mode keep the larger value, and playing time is rebuilt from a
 * base plus the clock. Tests seed preference keys or the global clock, update, and read back
 * through the getters or the raw keys. Keys and clock are shared static state, so seeding has to
 * come before the first update.
 */
#include <gtest/gtest.h>

#include "modes/SettingsStartGame.h"
#include "platform/core/Time.h"
#include "run/PlayerPrefsFile.h"
#include "run/StatisticsGame.h"
#include "tests/run/RunFixture.h"

namespace dh::test {
namespace {

using StatisticsGameTest = RunFixture;

TEST_F(StatisticsGameTest, TwoLevelEndsAddTheRunKillsEachTime) {
    SettingsStartGame::GameMode() = "room";
    PlayerPrefsFile::SetInt("statisticTotalKills", 100);
    SettingsStartGame::ResultGame(5, 10.0f, 0);
    // The run's total so far is added, not just the 7 new kills: 100 + 5 + 12 = 117, so the first
    // five count twice.
    SettingsStartGame::ResultGame(7, 10.0f, 0);
    // The run's kills are 5 and then 12 at the two level ends.
    EXPECT_EQ(StatisticsGame::GetTotalKills(), 117);
}

TEST_F(StatisticsGameTest, MaxScoresKeepsTheLargerAndMoneyAdds) {
    PlayerPrefsFile::SetInt("statisticMaxScores", 300);
    PlayerPrefsFile::SetInt("statisticTotalMoney", 50);
    StatisticsGame::UpdateData(200, 40, 0);
    EXPECT_EQ(StatisticsGame::GetMaxScores(), 300);
    StatisticsGame::UpdateData(450, 60, 0);
    EXPECT_EQ(StatisticsGame::GetMaxScores(), 450);
    EXPECT_EQ(StatisticsGame::GetTotalMoney(), 150);
}

TEST_F(StatisticsGameTest, TotalTimeIsTheFirstStoredValuePlusRealSeconds) {
    PlayerPrefsFile::SetInt("statisticTotalTime", 1000);
    Time::time = 30.5f;
    Time::timeScale = 0.5f;
    StatisticsGame::UpdateData(0, 0, 0);
    EXPECT_EQ(StatisticsGame::LastTime(), 1000);
    // Scaled time is turned back into real seconds: 30.5 / 0.5 = 61, and 1000 + 61 = 1061.
    EXPECT_EQ(StatisticsGame::GetTotalTime(), 1061);
    // The base is not read again once set, so time is not counted twice.
    Time::time = 40.0f;
    Time::timeScale = 1.0f;
    // The total is rebuilt from the base, 1000 + 40 / 1 = 1040, and may therefore fall below the
    // earlier 1061.
    StatisticsGame::UpdateData(0, 0, 0);
    EXPECT_EQ(StatisticsGame::GetTotalTime(), 1040);
}

TEST_F(StatisticsGameTest, StoppedClockStillGivesAWholeTime) {
    Time::time = 12.9f;
    // With a scale of zero there is nothing to divide by, so the clock counts as it stands and
    // 12.9 is cut to 12.
    Time::timeScale = 0.0f;
    StatisticsGame::UpdateData(0, 0, 0);
    EXPECT_EQ(StatisticsGame::GetTotalTime(), 12);
}

TEST_F(StatisticsGameTest, MaxLevelPerModeKeepsTheLarger) {
    StatisticsGame::UpdateMaxLevel("room", 4);
    StatisticsGame::UpdateMaxLevel("room", 2);
    StatisticsGame::UpdateMaxLevel("barricade", 1);
    EXPECT_EQ(PlayerPrefsFile::GetInt("statisticMax.room"), 4);
    EXPECT_EQ(PlayerPrefsFile::GetInt("statisticMax.barricade"), 1);
}

TEST_F(StatisticsGameTest, UpdatesDoNotSave) {
    StatisticsGame::UpdateData(10, 10, 10);
    // Restart drops whatever was not saved, so the 10 kills are gone and the getter falls back to
    // 0.
    Restart();
    EXPECT_EQ(StatisticsGame::GetTotalKills(), 0);
}

TEST_F(StatisticsGameTest, FavoriteWeaponIsReadAndRemoved) {
    PlayerPrefsFile::SetString("room.favoriteWeapon", "ak");
    PlayerPrefsFile::SetInt("room.favoriteWeaponNum", 3);
    PlayerPrefsFile::SetInt("statisticMaxRoom", 9);
    EXPECT_EQ(StatisticsGame::GetIdFavoriteWeapon("room"), "ak");
    EXPECT_EQ(StatisticsGame::GetMaxRoom(), 9);
    StatisticsGame::ResetFavoriteWeapon("room");
    EXPECT_FALSE(PlayerPrefsFile::HasKey("room.favoriteWeapon"));
    EXPECT_FALSE(PlayerPrefsFile::HasKey("room.favoriteWeaponNum"));
    EXPECT_EQ(StatisticsGame::GetIdFavoriteWeapon("room"), "");
}

}  // namespace
}  // namespace dh::test
