#pragma once

#include <string>

namespace dh::Utf8 {

// Typed text counts and loses characters, not bytes. Broken sequences are dropped.
std::string Valid(const std::string& text);
std::string Truncate(const std::string& text, int maxCharacters);
std::string DropLast(const std::string& text);

}  // namespace dh::Utf8
