#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dh {

// The number texts of the save file: the same on every device whatever its locale, so a
// value written on one device reads back identically on another.
class NumberText {
public:
    // General form with at most 7 significant digits ("12.5", "-2", "1e+10").
    static std::string Float(float value);
    // Accepts what Float writes, with surrounding blanks and a leading "+" tolerated.
    static std::optional<float> ParseFloat(std::string_view text);
    // A 32-bit signed decimal integer, with the same tolerance.
    static std::optional<int> ParseInt(std::string_view text);
};

}  // namespace dh
