#include "tools/service/ServiceStore.h"

#include <algorithm>
#include <unordered_set>

#include "tools/service/PostgresStore.h"
#include "tools/service/SqliteStore.h"

namespace dh::service {

std::unique_ptr<ServiceStore> ServiceStore::Open(const std::string& database, std::string& error) {
    if (database.starts_with("postgresql://") || database.starts_with("postgres://"))
        return PostgresStore::Open(database, error);
    return SqliteStore::Open(database, error);
}

std::optional<std::vector<ScoreRow>> ServiceStore::BestScores(std::string_view game, int days, int amount) const {
    // Walks the results best first and keeps each name's first (so best, and on a tie
    // earliest) one. Pages grow so that a board held by a few names still ends quickly.
    std::vector<ScoreRow> rows;
    std::unordered_set<std::string> shown;
    std::optional<RankedResult> last;
    int page = std::max(amount, 1) * 2;
    while (static_cast<int>(rows.size()) < amount) {
        std::optional<std::vector<RankedResult>> results = RankedResults(game, days, last ? &*last : nullptr, page);
        if (!results) return std::nullopt;
        for (RankedResult& result : *results) {
            if (static_cast<int>(rows.size()) == amount) break;
            if (shown.insert(result.name).second)
                rows.push_back({static_cast<int>(rows.size()) + 1, result.name, result.scores});
        }
        if (static_cast<int>(results->size()) < page) break;
        last = std::move(results->back());
        page = std::min(page * 2, 10000);
    }
    return rows;
}

}  // namespace dh::service
