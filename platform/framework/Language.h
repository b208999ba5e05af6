#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dh {

// The localisation service's languages; the numbers are the codes hosts send.
enum class Language {
    Unspecified = 0,
    Afrikaans,
    Albanian,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    ChineseSimplified = 8,
    ChineseTraditional = 9,
    Croatian,
    Czech,
    Danish,
    Dutch,
    English = 14,
    Estonian,
    Faroese,
    Finnish,
    French,
    Georgian,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean = 28,
    Latvian,
    Lithuanian,
    Macedonian,
    Malayalam,
    Norwegian,
    Persian,
    Polish,
    PortugueseBrazil,
    PortuguesePortugal,
    Romanian,
    Russian,
    SerboCroatian,
    SerbianCyrillic,
    SerbianLatin,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese = 50,
};

// "English", "ChineseSimplified", ...
std::string LanguageName(Language language);
std::optional<Language> LanguageFromName(std::string_view name);
// Null for a code outside the list.
std::optional<Language> LanguageFromCode(int code);

}  // namespace dh
