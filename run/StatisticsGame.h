#pragma once

#include <string>

namespace dh {

// The player's lifetime statistics in the save store, updated at every level end. None
// of the updates saves; the run's own saves carry them to disk.
class StatisticsGame final {
public:
    // Base of the total playing time, read from the store while it is 0.
    static int& LastTime();

    static void UpdateData(int scores, int money, int kills);
    static void UpdateMaxLevel(const std::string& nameLevel, int currentValue);
    static int GetMaxLevel(const std::string& nameLevel);

    static int GetMaxScores();
    static int GetTotalMoney();
    static int GetTotalKills();
    static int GetTotalTime();
    static int GetMaxRoom();
    static std::string GetIdFavoriteWeapon(const std::string& gameMode);
    static void ResetFavoriteWeapon(const std::string& gameMode);
};

}  // namespace dh
