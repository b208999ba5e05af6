#pragma once

#include <string_view>

namespace dh {

// Whether an address from a service may be handed to the browser: a well-formed http or
// https address (RFC 3986) of a named host or an IP address, with no user part, and no
// byte outside what such an address is written with.
class WebAddress {
public:
    static bool IsWellFormed(std::string_view url);
};

}  // namespace dh
