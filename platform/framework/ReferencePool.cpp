/*
 * Keeps, for each record class, a list of idle records and a count of those handed out. Acquire
 * tries Take first and calls Count only for a newly made record; dropping the handle leads to
 * Release. With an empty pool, two acquires give 2 in use, and one release then gives 1 in use and
 * 1 unused.
 */
#include "platform/framework/ReferencePool.h"

#include <unordered_map>
#include <vector>

namespace dh {

namespace {

struct Pool {
    std::vector<std::unique_ptr<Reference>> unused;
    std::size_t inUse = 0;
};

// Never destroyed: records may be returned from other statics during exit.
std::unordered_map<std::type_index, Pool>& Pools() {
    static auto* pools = new std::unordered_map<std::type_index, Pool>();
    return *pools;
}

}  // namespace

void ReturnToPool::operator()(Reference* reference) const { ReferencePool::Release(reference); }

Reference* ReferencePool::Take(std::type_index type) {
    Pool& pool = Pools()[type];
    if (pool.unused.empty()) return nullptr;
    // Ownership is released first, so pop_back destroys only an empty pointer.
    Reference* taken = pool.unused.back().release();
    pool.unused.pop_back();
    ++pool.inUse;
    return taken;
}

void ReferencePool::Count(std::type_index type) { ++Pools()[type].inUse; }

void ReferencePool::Release(Reference* reference) {
    if (!reference) return;
    // Keyed by the record's real class, even when it is returned through a base pointer.
    Pool& pool = Pools()[typeid(*reference)];
    reference->Clear();
    // The count is unsigned, so it is held at zero rather than wrapping round.
    if (pool.inUse > 0) --pool.inUse;
    pool.unused.emplace_back(reference);
}

std::size_t ReferencePool::Unused(std::type_index type) {
    auto found = Pools().find(type);
    return found == Pools().end() ? 0 : found->second.unused.size();
}

std::size_t ReferencePool::Using(std::type_index type) {
    auto found = Pools().find(type);
    return found == Pools().end() ? 0 : found->second.inUse;
}

void ReferencePool::ClearAll() {
    for (auto& [type, pool] : Pools()) pool.unused.clear();
}

}  // namespace dh
