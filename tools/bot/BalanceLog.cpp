/*
 * Turns the list of recorded fights into two text tables. One folds the fights by level into sums,
 * printed as averages. The other walks the same records in the order they were added, saving up
 * money until each weapon's price is met, so fights must be added in play order.
 */
#include "tools/bot/BalanceLog.h"

#include <algorithm>
#include <utility>

namespace dh {
namespace {

struct LevelSums {
    int plays = 0;
    int money = 0;
    int minMoney = 0;
    int maxMoney = 0;
    int deaths = 0;
    int timeouts = 0;
    float seconds = 0.0f;
};

// Levels in play order: "room_2" before "room_10".
bool LevelBefore(const std::string& a, const std::string& b) {
    // Length goes first because plain text order would put "room_10" before "room_2".
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

}  // namespace

int BalanceLog::Runs() const {
    int runs = 0;
    // The highest run number seen, not a count of distinct runs; zero with no records.
    for (const LevelRecord& r : records) runs = std::max(runs, r.run);
    return runs;
}

void BalanceLog::Print(std::FILE* out) const {
    std::fprintf(out, "== %s: %d runs, %zu fights\n", mode.c_str(), Runs(), records.size());
    PrintLevels(out);
    PrintPrices(out);
}

void BalanceLog::PrintLevels(std::FILE* out) const {
    std::map<std::string, LevelSums, decltype(&LevelBefore)> levels(&LevelBefore);
    for (const LevelRecord& r : records) {
        LevelSums& s = levels[r.level];
        // The first fight sets the minimum, as the initial 0 would otherwise win over positive
        // earnings.
        s.minMoney = s.plays == 0 ? r.money : std::min(s.minMoney, r.money);
        s.maxMoney = std::max(s.maxMoney, r.money);
        ++s.plays;
        s.money += r.money;
        s.deaths += r.died ? 1 : 0;
        s.timeouts += r.timedOut ? 1 : 0;
        s.seconds += r.seconds;
    }
    std::fprintf(out, "%-12s %5s %8s %13s %6s %8s %8s\n", "level", "plays", "money", "min-max", "deaths", "seconds",
                 "timeouts");
    for (const auto& [level, s] : levels) {
        char range[32];
        std::snprintf(range, sizeof range, "$%d-%d", s.minMoney, s.maxMoney);
        std::fprintf(out, "%-12s %5d %8d %13s %6d %8.1f %8d\n", level.c_str(), s.plays, s.money / s.plays, range,
                     s.deaths, s.seconds / static_cast<float>(s.plays), s.timeouts);
    }
}

void BalanceLog::PrintPrices(std::FILE* out) const {
    std::vector<std::pair<std::string, int>> sorted(prices.begin(), prices.end());
    std::ranges::sort(sorted, [](const auto& a, const auto& b) { return a.second < b.second; });
    std::fprintf(out, "%-12s %6s %6s %7s%s\n", "weapon", "price", "runs", "fights",
                 balanceResets ? "  (the balance ends with the run: fights into that run)" : "");
    for (const auto& [weapon, price] : sorted) {
        if (price <= 0) continue;
        int earned = 0;
        int fights = 0;
        int run = 0;
        for (const LevelRecord& r : records) {
            if (earned >= price) break;
            // With price 500 and fights paying 200, 200 in run 1 and 300, 250 in run 2, a reset
            // gives run 2 after 2 fights; without it, run 2 after 3.
            if (balanceResets && r.run != run) earned = fights = 0;
            earned += r.money;
            ++fights;
            run = r.run;
        }
        // A dash means the recorded earnings never reached the price.
        if (earned >= price) std::fprintf(out, "%-12s %6d %6d %7d\n", weapon.c_str(), price, run, fights);
        else std::fprintf(out, "%-12s %6d %6s %7s\n", weapon.c_str(), price, "-", "-");
    }
}

}  // namespace dh
