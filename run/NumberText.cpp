/*
 * Converts with to_chars and from_chars, which ignore the locale. Both parsers go through Parse,
 * which accepts a text only when the number uses it up whole.
 */
#include "run/NumberText.h"

#include <charconv>

namespace dh {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars refuses a leading plus, so one is dropped. "+-5" keeps its plus and therefore
    // fails.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class T, class... Extra>
std::optional<T> Parse(std::string_view text, Extra... extra) {
    text = Trimmed(text);
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, extra...);
    // Empty text, a number out of range and leftovers as in "12a" all give no value.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string NumberText::Float(float value) {
    // Seven digits with sign, point and exponent fit easily, so the result needs no error check.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    return Parse<float>(text, std::chars_format::general);
}

std::optional<int> NumberText::ParseInt(std::string_view text) { return Parse<int>(text, 10); }

}  // namespace dh
