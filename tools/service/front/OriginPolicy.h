#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dh::service {

// The web origins whose pages may call the service from a browser. An entry is an exact
// origin ("http://example.org:8080") or an origin whose port may be any ("http://127.0.0.1:*").
class OriginPolicy {
public:
    // The loopback origins on any port, where the browser build of the game is served from.
    static OriginPolicy Loopback();
    // nullopt with the reason in error for an entry that is not an origin (a bare "*" included).
    static std::optional<OriginPolicy> FromList(const std::vector<std::string>& entries, std::string& error);

    bool Allows(std::string_view origin) const;

private:
    std::vector<std::string> exact;
    std::vector<std::string> anyPort;  // "scheme://host:" prefixes
};

}  // namespace dh::service
