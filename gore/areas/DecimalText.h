#pragma once

#include <string>

namespace dh {

// A float in its shortest decimal form ("0.1", "-0.123", "3"), as damage identifiers and
// area descriptions print their numbers.
std::string DecimalText(float value);

}  // namespace dh
