#include "tools/service/front/OriginPolicy.h"

#include <algorithm>

namespace dh::service {
namespace {

bool IsPort(std::string_view text) {
    return !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

OriginPolicy OriginPolicy::Loopback() {
    std::string error;
    return *FromList({"http://127.0.0.1:*", "http://localhost:*", "http://[::1]:*"}, error);
}

std::optional<OriginPolicy> OriginPolicy::FromList(const std::vector<std::string>& entries, std::string& error) {
    OriginPolicy policy;
    for (const std::string& entry : entries) {
        const std::size_t scheme = entry.find("://");
        const bool web = entry.starts_with("http://") || entry.starts_with("https://");
        const std::string_view rest = web ? std::string_view(entry).substr(scheme + 3) : std::string_view();
        const std::size_t bracket = rest.find(']');
        const std::size_t colon = rest.find(':', bracket == std::string_view::npos ? 0 : bracket);
        const std::string_view host = rest.substr(0, colon == std::string_view::npos ? rest.size() : colon);
        const std::string_view port = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        const bool hostOk = !host.empty() && host.find_first_of("/?#*@ ") == std::string_view::npos &&
                            (host.front() != '[' || host.back() == ']');
        const bool portOk = colon == std::string_view::npos || port == "*" || IsPort(port);
        if (!web || !hostOk || !portOk) {
            error = "--allow-origin needs an origin such as http://127.0.0.1:8080 or http://localhost:*, not " + entry;
            return std::nullopt;
        }
        if (port == "*") policy.anyPort.push_back(entry.substr(0, entry.size() - 1));
        else policy.exact.push_back(entry);
    }
    return policy;
}

bool OriginPolicy::Allows(std::string_view origin) const {
    if (std::find(exact.begin(), exact.end(), origin) != exact.end()) return true;
    return std::any_of(anyPort.begin(), anyPort.end(), [origin](const std::string& prefix) {
        return origin.starts_with(prefix) && IsPort(origin.substr(prefix.size()));
    });
}

}  // namespace dh::service
