#include "online/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace dh {
// Named for this file alone: the library is built in unity batches.
namespace web_address {

// Longer addresses are not what a service sends, and some browsers cut them.
constexpr std::size_t maxLength = 2000;

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Unreserved and sub-delimiting characters, and those a path, query or fragment adds.
bool IsAddressCharacter(char c) {
    return IsAlnum(c) || std::string_view("-._~!$&()*+,;=:@/?").find(c) != std::string_view::npos;
}

// A dotted name of letters, digits and hyphens (an IPv4 address is one too).
bool IsHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    std::size_t start = 0;
    while (start <= host.size()) {
        const std::size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view label = host.substr(start, dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        if (!std::all_of(label.begin(), label.end(), [](char c) { return IsAlnum(c) || c == '-'; })) return false;
        start = dot + 1;
    }
    return true;
}

bool IsIpv6(std::string_view host) {
    if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
    const std::string_view inside = host.substr(1, host.size() - 2);
    return inside.find(':') != std::string_view::npos &&
           std::all_of(inside.begin(), inside.end(), [](char c) { return IsHex(c) || c == ':' || c == '.'; });
}

bool IsPort(std::string_view port) {
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), IsDigit)) return false;
    const int value = std::stoi(std::string(port));
    return value >= 1 && value <= 65535;
}

bool IsAuthority(std::string_view authority) {
    if (authority.find('@') != std::string_view::npos) return false;  // a user part hides the real host
    const std::size_t close = authority.rfind(']');
    const std::size_t colon = authority.rfind(':');
    const bool hasPort = colon != std::string_view::npos && (close == std::string_view::npos || colon > close);
    const std::string_view host = hasPort ? authority.substr(0, colon) : authority;
    if (hasPort && !IsPort(authority.substr(colon + 1))) return false;
    return IsHostName(host) || IsIpv6(host);
}

// Path, query and fragment: address characters, escapes of two hex digits, one '#'.
bool IsRest(std::string_view rest) {
    bool fragment = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '%') {
            if (i + 2 >= rest.size() || !IsHex(rest[i + 1]) || !IsHex(rest[i + 2])) return false;
            i += 2;
        } else if (c == '#') {
            if (fragment) return false;
            fragment = true;
        } else if (!IsAddressCharacter(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace web_address

bool WebAddress::IsWellFormed(std::string_view url) {
    using namespace web_address;
    if (url.size() > maxLength) return false;
    std::string lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t schemeEnd = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
    if (schemeEnd == 0) return false;
    const std::string_view rest = url.substr(schemeEnd);
    const std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    return IsAuthority(rest.substr(0, authorityEnd)) && IsRest(rest.substr(authorityEnd));
}

}  // namespace dh
