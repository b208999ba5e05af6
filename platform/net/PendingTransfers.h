#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"

namespace dh {

// A longer answer fails its request unless the client is told otherwise.
inline constexpr std::size_t httpDefaultMaxBodyBytes = 16u * 1024u * 1024u;

// The requests of an HttpClient that are not delivered yet, the same for curl's transfers
// and the browser's: their ids, the answer size limit, cancelling, and delivering the
// finished ones from Poll. `Transfer` has `id`, `finished`, `maxBodyBytes`, `onDone` and
// `result`; `release` frees what a transfer holds of its carrier and may run twice.
template <class Transfer>
class PendingTransfers {
public:
    explicit PendingTransfers(std::function<void(Transfer&)> release) : release(std::move(release)) {}
    ~PendingTransfers() { Clear(); }
    PendingTransfers(const PendingTransfers&) = delete;
    PendingTransfers& operator=(const PendingTransfers&) = delete;

    Transfer& Create(HttpClient::Completion onDone) {
        auto owned = std::make_unique<Transfer>();
        Transfer& transfer = *owned;
        transfer.id = nextId++;
        transfer.result.id = transfer.id;
        transfer.onDone = std::move(onDone);
        transfer.maxBodyBytes = maxBodyBytes;
        transfers.emplace(transfer.id, std::move(owned));
        return transfer;
    }

    // False when the id is unknown or already delivered.
    bool Cancel(HttpRequestId id) {
        auto found = transfers.find(id);
        if (found == transfers.end()) return false;
        release(*found->second);
        transfers.erase(found);
        return true;
    }

    void Deliver() {
        std::vector<HttpRequestId> ready;
        for (const auto& [id, transfer] : transfers)
            if (transfer->finished) ready.push_back(id);
        for (HttpRequestId id : ready) {
            // A completion delivered earlier in this loop may have cancelled this one.
            auto found = transfers.find(id);
            if (found == transfers.end()) continue;
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            transfers.erase(found);
            release(*transfer);
            if (transfer->onDone) transfer->onDone(transfer->result);
        }
    }

    // Drops every request without delivering it.
    void Clear() {
        for (auto& entry : transfers) release(*entry.second);
        transfers.clear();
    }

    std::size_t Count() const { return transfers.size(); }
    void SetMaxBodyBytes(std::size_t bytes) { maxBodyBytes = bytes; }

private:
    std::function<void(Transfer&)> release;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
    HttpRequestId nextId = 1;
    std::size_t maxBodyBytes = httpDefaultMaxBodyBytes;
};

}  // namespace dh
