#pragma once

#include <map>
#include <string>
#include <string_view>

namespace dh::service {

using FormFields = std::multimap<std::string, std::string>;

// The percent-encoding of request targets and of url-encoded form bodies.
class UrlForm {
public:
    // %XX becomes its byte (a malformed escape stays as it is); in form fields '+' is a space.
    static std::string Decode(std::string_view text, bool plusIsSpace);
    // Adds the "a=1&b=2" pairs of text to fields; a pair without '=' has an empty value.
    static void Parse(std::string_view text, FormFields& fields);
};

}  // namespace dh::service
