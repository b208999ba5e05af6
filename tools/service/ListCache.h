#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "tools/service/front/HttpMessage.h"

namespace dh::service {

// Best-list answers kept for a moment, so that the many players asking for the same list
// are answered on the event loop without the store. A result stored through this process
// forgets them all; one stored through another process shows up within Lifetime.
class ListCache {
public:
    static constexpr std::chrono::milliseconds Lifetime{1000};
    static constexpr std::size_t MaxLists = 1024;

    std::optional<HttpResponse> Find(const std::string& key);
    // Read before asking the store for a list: a list asked for before the last Forget()
    // may miss that result, and is not kept.
    std::uint64_t Generation();
    void Keep(const std::string& key, const HttpResponse& answer, std::uint64_t askedAt);
    void Forget();

private:
    struct Kept {
        HttpResponse answer;
        std::chrono::steady_clock::time_point until;
    };
    std::mutex mutex;
    std::map<std::string, Kept> lists;
    std::uint64_t generation = 0;
};

}  // namespace dh::service
