/*
 * Converts languages to and from their names and numeric codes. One table serves all three
 * functions: its index is the code and its length sets the valid range, so names and codes cannot
 * disagree about which languages exist.
 */
#include "platform/framework/Language.h"

#include <array>

namespace dh {

namespace {

// The position of a name is its numeric code, running from 0 for Unspecified to 50 for Vietnamese,
// so the order must match the Language enum. Inserting a name in the middle shifts every later
// code. The size is fixed at 51: an extra name does not compile, while a missing one leaves a null
// pointer at the end that LanguageFromName would compare against.
constexpr std::array<const char*, 51> Names = {"Unspecified",
                                               "Afrikaans",
                                               "Albanian",
                                               "Arabic",
                                               "Basque",
                                               "Belarusian",
                                               "Bulgarian",
                                               "Catalan",
                                               "ChineseSimplified",
                                               "ChineseTraditional",
                                               "Croatian",
                                               "Czech",
                                               "Danish",
                                               "Dutch",
                                               "English",
                                               "Estonian",
                                               "Faroese",
                                               "Finnish",
                                               "French",
                                               "Georgian",
                                               "German",
                                               "Greek",
                                               "Hebrew",
                                               "Hungarian",
                                               "Icelandic",
                                               "Indonesian",
                                               "Italian",
                                               "Japanese",
                                               "Korean",
                                               "Latvian",
                                               "Lithuanian",
                                               "Macedonian",
                                               "Malayalam",
                                               "Norwegian",
                                               "Persian",
                                               "Polish",
                                               "PortugueseBrazil",
                                               "PortuguesePortugal",
                                               "Romanian",
                                               "Russian",
                                               "SerboCroatian",
                                               "SerbianCyrillic",
                                               "SerbianLatin",
                                               "Slovak",
                                               "Slovenian",
                                               "Spanish",
                                               "Swedish",
                                               "Thai",
                                               "Turkish",
                                               "Ukrainian",
                                               "Vietnamese"};

}  // namespace

// Uses the code as an index: 14 gives "English". A code past the table, such as 60, comes back as
// the text "60", which LanguageFromName does not turn back into a language.
std::string LanguageName(Language language) {
    const auto code = static_cast<std::size_t>(language);
    return code < Names.size() ? Names[code] : std::to_string(code);
}

// Scans the table for an exact, case-sensitive match, so "English" is found and "english" is not.
// "Unspecified" is a regular entry and returns a value; null means the name is unknown.
std::optional<Language> LanguageFromName(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (name == Names[i]) return static_cast<Language>(i);
    return std::nullopt;
}

std::optional<Language> LanguageFromCode(int code) {
    // Accepts 0 to 50, so 50 gives Vietnamese while -1 and 51 give null. The test comes before the
    // cast because static_cast itself does not check that a number has a matching language.
    if (code < 0 || code >= static_cast<int>(Names.size())) return std::nullopt;
    return static_cast<Language>(code);
}

}  // namespace dh
