/*
 * Keeps lifetime figures in the save store under fixed keys and keys built from a name. Updates
 * read the stored value, combine it and write it back: maxima by comparison, totals by clamped
 * addition. The getters read the same keys.
 */
#include "run/StatisticsGame.h"

#include <algorithm>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "run/PlayerPrefsFile.h"

namespace dh {

namespace {

// The stored total playing time the next update adds to.
struct PlayingTimeBase {
    int lastTime = 0;
};

}  // namespace

// The base lives in the world's state, and the returned reference lets UpdateData set it.
int& StatisticsGame::LastTime() { return WorldState<PlayingTimeBase>().lastTime; }

namespace {
constexpr const char* maxScoresKey = "statisticMaxScores";
constexpr const char* totalMoneyKey = "statisticTotalMoney";
constexpr const char* totalKillsKey = "statisticTotalKills";
constexpr const char* totalTimeKey = "statisticTotalTime";
constexpr const char* maxRoomKey = "statisticMaxRoom";

std::string FavoriteWeaponKey(const std::string& gameMode) { return gameMode + ".favoriteWeapon"; }
std::string FavoriteWeaponNumKey(const std::string& gameMode) { return gameMode + ".favoriteWeaponNum"; }

// Real seconds played; a stopped clock (time scale 0) counts the game time as it is.
int SecondsPlayed() {
    // Dividing undoes the time scale: 60 game seconds at scale 2 are 30 real ones. The test avoids
    // a division by zero.
    const float seconds = Time::timeScale > 0.0f ? Time::time / Time::timeScale : Time::time;
    return Mathf::ClampToInt(seconds);
}
}  // namespace

void StatisticsGame::UpdateData(int scores, int money, int kills) {
    PlayerPrefsFile::SetInt(maxScoresKey, std::max(PlayerPrefsFile::GetInt(maxScoresKey), scores));
    PlayerPrefsFile::SetInt(totalMoneyKey, Mathf::AddClamped(PlayerPrefsFile::GetInt(totalMoneyKey), money));
    PlayerPrefsFile::SetInt(totalKillsKey, Mathf::AddClamped(PlayerPrefsFile::GetInt(totalKillsKey), kills));
    if (LastTime() == 0) LastTime() = PlayerPrefsFile::GetInt(totalTimeKey);
    // SecondsPlayed is a running figure, not the time since the last update, so it is added to the
    // fixed base: with base 500, updates at 60 and 150 seconds store 560 and 650.
    PlayerPrefsFile::SetInt(totalTimeKey, Mathf::AddClamped(LastTime(), SecondsPlayed()));
}

void StatisticsGame::UpdateMaxLevel(const std::string& nameLevel, int currentValue) {
    const std::string key = "statisticMax." + nameLevel;
    PlayerPrefsFile::SetInt(key, std::max(PlayerPrefsFile::GetInt(key), currentValue));
}

int StatisticsGame::GetMaxLevel(const std::string& nameLevel) {
    // A negative stored value reads as 0.
    return std::max(0, PlayerPrefsFile::GetInt("statisticMax." + nameLevel));
}

int StatisticsGame::GetMaxScores() { return PlayerPrefsFile::GetInt(maxScoresKey); }
int StatisticsGame::GetTotalMoney() { return PlayerPrefsFile::GetInt(totalMoneyKey); }
int StatisticsGame::GetTotalKills() { return PlayerPrefsFile::GetInt(totalKillsKey); }
int StatisticsGame::GetTotalTime() { return PlayerPrefsFile::GetInt(totalTimeKey); }
int StatisticsGame::GetMaxRoom() { return PlayerPrefsFile::GetInt(maxRoomKey); }

std::string StatisticsGame::GetIdFavoriteWeapon(const std::string& gameMode) {
    return PlayerPrefsFile::GetString(FavoriteWeaponKey(gameMode));
}

// Both keys go together, so no count is left behind for a weapon that is no longer named.
void StatisticsGame::ResetFavoriteWeapon(const std::string& gameMode) {
    PlayerPrefsFile::DeleteKey(FavoriteWeaponKey(gameMode));
    PlayerPrefsFile::DeleteKey(FavoriteWeaponNumKey(gameMode));
}

}  // namespace dh
