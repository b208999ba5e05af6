#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace dh {

// One fight the bot played.
struct LevelRecord {
    int run = 0;
    std::string level;
    int money = 0;
    bool died = false;
    bool timedOut = false;
    float seconds = 0.0f;
};

// What the bot saw in one mode, and the table it makes of it: per level the money earned,
// the deaths and the time, then how many runs (and fights) the earnings take to pay for
// each weapon of the mode's store (the fights counted from the start of that run when
// the balance does not outlive a run).
class BalanceLog {
public:
    explicit BalanceLog(std::string mode) : mode(std::move(mode)) {}

    void Add(const LevelRecord& record) { records.push_back(record); }
    void SetPrices(std::map<std::string, int> weaponPrices) { prices = std::move(weaponPrices); }
    // The mode's store loses its balance when a run ends, so only one run's earnings count.
    void SetBalanceResetsWithRun() { balanceResets = true; }
    int Runs() const;
    const std::vector<LevelRecord>& Records() const { return records; }

    void Print(std::FILE* out) const;

private:
    void PrintLevels(std::FILE* out) const;
    void PrintPrices(std::FILE* out) const;

    std::string mode;
    std::vector<LevelRecord> records;
    std::map<std::string, int> prices;
    bool balanceResets = false;
};

}  // namespace dh
