/*
 * A mutex-guarded map of answers with expiry times, where a generation counter raised by each
 * Forget lets Keep drop an answer asked for earlier.
 */
#include "tools/service/ListCache.h"

namespace dh::service {

std::optional<HttpResponse> ListCache::Find(const std::string& key) {
    std::lock_guard lock(mutex);
    const auto found = lists.find(key);
    if (found == lists.end()) return std::nullopt;
    if (found->second.until < std::chrono::steady_clock::now()) {
        lists.erase(found);
        return std::nullopt;
    }
    return found->second.answer;
}

std::uint64_t ListCache::Generation() {
    std::lock_guard lock(mutex);
    return generation;
}

void ListCache::Keep(const std::string& key, const HttpResponse& answer, std::uint64_t askedAt) {
    std::lock_guard lock(mutex);
    if (askedAt != generation) return;
    // A full map is emptied whole, which also sweeps out expired entries that nobody looked up
    // again.
    if (lists.size() >= MaxLists) lists.clear();
    lists[key] = {answer, std::chrono::steady_clock::now() + Lifetime};
}

void ListCache::Forget() {
    std::lock_guard lock(mutex);
    ++generation;
    lists.clear();
}

}  // namespace dh::service
